#pragma once
// A plain popup built with the view kit: a title, lines of text and a column of buttons. The stand-in hub of
// the level road's tests is one (see StandInHubSessionViews.h).
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "Code/Graphics/Palette.h"
#include "Code/UI/Helpers/ViewKit.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Log/Log.h"
#include "Engine/UI/EventSystem.h"

namespace Velmora::Tests {

// Any button closes the popup first and then runs its action (unless it keeps the popup open).
class StandInPopupView : public Engine::Component {
public:
    struct Action {
        std::string Caption;
        std::function<void()> OnClick;
        bool Enabled = true;
        bool Primary = true;
        bool KeepOpen = false;
    };
    struct Model {
        std::string Kind; // names the popup ("Hub"): tests find it by its kind
        std::string Title;
        std::vector<std::string> Lines;
        std::vector<Action> Actions;
        int SortingOrder = 1000;
        bool FullScreen = false;
    };

    static StandInPopupView* Create(Model model) {
        namespace Kit = UI::ViewKit;
        namespace P = Graphics::Palette;
        using Engine::UI::RectTransform;
        // One popup of a kind at a time: a second open (a repeated tap or key on what opened it) shows the
        // one that is open.
        if (StandInPopupView* open = Find(model.Kind)) {
            Engine::Log::Info("[StandInPopupView] " + model.Kind + " is open already");
            return open;
        }
        Engine::UI::Canvas* canvas = Kit::RootCanvas(("StandIn" + model.Kind + "View").c_str(), model.SortingOrder);
        auto* view = canvas->Owner().AddComponent<StandInPopupView>();
        view->m_Model = model;
        s_Open.emplace_back(view);
        auto* root = canvas->Owner().GetComponent<RectTransform>();
        RectTransform* panel;
        if (model.FullScreen) {
            panel = Kit::Fill("Panel", root);
            panel->Owner().AddComponent<Engine::UI::Image>()->SetColor(P::TABLE_DEEP);
        } else {
            // Modal: the dim swallows taps on what lies beneath.
            Kit::Dim(root);
            const float height = 360.0f + 80.0f * static_cast<float>(model.Lines.size()) + 150.0f * static_cast<float>(model.Actions.size());
            panel = Kit::Centred("Panel", root, {}, {860, height});
            Kit::Panel(panel, P::ACCENT_CREAM, 48);
        }
        view->m_Panel.Reset(&panel->Owner());
        const float top = model.FullScreen ? -360.0f : -70.0f;
        const Engine::Color ink = model.FullScreen ? P::ACCENT_CREAM : P::TEXT_DARK;
        Kit::Text(Kit::Box("Title", panel, {0, 1}, {1, 1}, {0.5f, 1}, {0, top}, {-80, 100}), model.Title, 72, ink,
                  Engine::UI::TextAnchor::MiddleCenter, true);
        float y = top - 140;
        for (const std::string& line : model.Lines) {
            Kit::Text(Kit::Box("Line", panel, {0, 1}, {1, 1}, {0.5f, 1}, {0, y}, {-80, 70}), line, 44, ink);
            y -= 80;
        }
        y -= 30;
        Engine::Handle<StandInPopupView> self(view);
        for (const Action& action : model.Actions) {
            const std::string caption = action.Caption;
            Engine::UI::Button* button =
                Kit::PillButton(Kit::Box("Button", panel, {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, y}, {560, 120}), caption,
                                action.Primary ? P::ACCENT_GOLD_DARK : P::ACCENT_CORAL, 44);
            button->onClick.Add([self, caption] {
                if (self) self->Press(caption);
            });
            button->SetInteractable(action.Enabled);
            y -= 150;
        }
        // Modal: the selection leaves what the popup covers, so no key submits to a control behind it.
        if (auto* events = Engine::UI::EventSystem::Current()) events->TakeSelection(&canvas->Owner());
        return view;
    }

    static StandInPopupView* Find(const std::string& kind) {
        for (const auto& handle : s_Open)
            if (StandInPopupView* view = handle.Get(); view && view->Kind() == kind && !view->m_Closed) return view;
        return nullptr;
    }
    // Closes every open popup of a kind.
    static void CloseKind(const std::string& kind) {
        while (StandInPopupView* view = Find(kind)) view->Close();
    }

    const std::string& Kind() const { return m_Model.Kind; }
    const Model& GetModel() const { return m_Model; }
    // The panel that holds the title, lines and buttons.
    Engine::SceneObject* Panel() const { return m_Panel.Get(); }
    // Presses a button by caption (what a tap on it does); false when there is none or it is disabled.
    bool Press(const std::string& caption) {
        for (const Action& action : m_Model.Actions) {
            if (action.Caption != caption) continue;
            if (!action.Enabled || m_Closed) return false;
            auto onClick = action.OnClick;
            if (!action.KeepOpen) Close();
            if (onClick) onClick();
            return true;
        }
        return false;
    }
    void Close() {
        if (m_Closed) return;
        m_Closed = true;
        Engine::SceneObject::Destroy(&Owner());
    }

protected:
    void OnDestroy() override {
        std::erase_if(s_Open, [this](const Engine::Handle<StandInPopupView>& h) { return !h || h.Get() == this; });
    }

private:
    static inline std::vector<Engine::Handle<StandInPopupView>> s_Open;
    Model m_Model;
    Engine::Handle<Engine::SceneObject> m_Panel;
    bool m_Closed = false;
};

} // namespace Velmora::Tests
