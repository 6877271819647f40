/*
 * Builds popups from a model and tracks them in a shared list, s_Open, which is searched by kind.
 * Create returns the popup already open under that kind or lays out a new one from top to bottom.
 * A tap goes through Press, which finds the action by its caption. Close marks the popup before
 * destroying its object, and OnDestroy takes it off the list.
 */
#include "Code/UI/Views/Temporary/TemporaryPopupView.h"

#include "Code/UI/Views/Temporary/TemporaryViewKit.h"
#include "Engine/Core/Scene.h"
#include "Engine/Log/Log.h"
#include "Engine/UI/EventSystem.h"

namespace Velmora::UI::Temporary {

using namespace Kit;

TemporaryPopupView* TemporaryPopupView::Create(Model model) {
    // One popup of a kind at a time: a second open (a repeated tap or key on what opened it) shows the one
    // that is open.
    if (TemporaryPopupView* open = Find(model.Kind)) {
        Engine::Log::Info("[TemporaryPopupView] " + model.Kind + " is open already");
        return open;
    }
    Canvas* canvas = RootCanvas(("Temporary" + model.Kind + "View").c_str(), model.SortingOrder);
    auto* view = canvas->Owner().AddComponent<TemporaryPopupView>();
    view->m_Model = model;
    s_Open.emplace_back(view);
    RectTransform* panel;
    if (model.FullScreen) {
        panel = Fill("Panel", canvas->Owner().GetComponent<RectTransform>());
        Flat(panel, P::TABLE_DEEP);
    } else {
        // The 80 and 150 match the steps y takes below for each line and button: one line and two
        // buttons give 360 + 80 + 300 = 740.
        const float height = 360.0f + 80.0f * static_cast<float>(model.Lines.size()) + 150.0f * static_cast<float>(model.Actions.size());
        panel = Popup(canvas, {860, height});
    }
    view->m_Panel = &panel->Owner();
    const float top = model.FullScreen ? -360.0f : -70.0f;
    const Color ink = model.FullScreen ? P::ACCENT_CREAM : INK;
    Text(Box("Title", panel, {0, 1}, {1, 1}, {0.5f, 1}, {0, top}, {-80, 100}), model.Title, 72, ink,
         TextAnchor::MiddleCenter, true);
    float y = top - 140;
    for (const std::string& line : model.Lines) {
        Text(Box("Line", panel, {0, 1}, {1, 1}, {0.5f, 1}, {0, y}, {-80, 70}), line, 44, ink);
        y -= 80;
    }
    y -= 30;
    Engine::Handle<TemporaryPopupView> self(view);
    for (const Action& action : model.Actions) {
        const std::string caption = action.Caption;
        Button* button = PillButton(Box("Button", panel, {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, y}, {560, 120}), caption,
                                    action.Primary ? P::ACCENT_GOLD_DARK : P::ACCENT_CORAL,
                                    [self, caption] {
                                        if (self) self->Press(caption);
                                    });
        button->SetInteractable(action.Enabled);
        y -= 150;
    }
    // Modal: the selection leaves what the popup covers, so no key submits to a control behind it.
    if (auto* events = Engine::UI::EventSystem::Current()) events->TakeSelection(&canvas->Owner());
    return view;
}

TemporaryPopupView* TemporaryPopupView::Find(const std::string& kind) {
    // A closed popup can stay listed until OnDestroy runs, so m_Closed is tested to let a new one
    // of its kind open meanwhile.
    for (const auto& handle : s_Open)
        if (TemporaryPopupView* view = handle.Get(); view && view->Kind() == kind && !view->m_Closed) return view;
    return nullptr;
}

bool TemporaryPopupView::Press(const std::string& caption) {
    for (const Action& action : m_Model.Actions) {
        // The first action with this caption decides, so captions must differ within a popup.
        if (action.Caption != caption) continue;
        if (!action.Enabled || m_Closed) return false;
        // Copied before Close, so the call below doesn't depend on the popup or its model still
        // existing.
        auto onClick = action.OnClick;
        if (!action.KeepOpen) Close();
        if (onClick) onClick();
        return true;
    }
    return false;
}

void TemporaryPopupView::OnDestroy() {
    // Handles whose popup is already gone are dropped in the same pass.
    std::erase_if(s_Open, [this](const Engine::Handle<TemporaryPopupView>& h) { return !h || h.Get() == this; });
}

void TemporaryPopupView::Close() {
    if (m_Closed) return;
    m_Closed = true;
    Engine::SceneObject::Destroy(&Owner());
}

} // namespace Velmora::UI::Temporary
