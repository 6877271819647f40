#pragma once
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Code/LevelEditor/Views/LevelEditorCardInspectorView_Components/CardModelFieldInfo.h"
#include "Code/UI/UIView.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Object.h"
#include "Engine/Math/Vector.h"
#include "Engine/UI/EventHandlers.h"

namespace Velmora::Engine::UI {
class Label;
class RectTransform;
}

namespace Velmora::LevelEditor {

class LevelEditorCard;
class LevelEditorCardInspectorViewPropertyDrawer;

struct CardInspectorViewModel {
    Engine::Handle<LevelEditorCard> Target;
    // Field names not to show (the rack hides the placement fields, which it sets itself).
    std::vector<std::string> FieldExclusion;
};

// The floating panel that edits the one selected card's record field by field. Its rows are made from the
// record's fields, each by the drawer registered for the field's type, so a new field of a known type
// shows without further work. Every edit records the card for undo first, then is applied to the card.
// The panel can be dragged by its title and opens where it was last left.
class LevelEditorCardInspectorView : public UI::UIViewOf<CardInspectorViewModel> {
public:
    using DrawerBuilder = std::function<LevelEditorCardInspectorViewPropertyDrawer*(Engine::UI::RectTransform&)>;
    static constexpr float PANEL_WIDTH = 560, TITLE_HEIGHT = 70, PANEL_PADDING = 14;

    // Raised after each applied edit.
    Engine::Event<> OnDataApplied;

    static LevelEditorCardInspectorView* BuildTemplate(Engine::SceneObject& root);
    // Fills every drawer of the open inspector again from its record.
    static void Repaint();
    // Closes the open inspector when it edits `card` (any open inspector when `card` is none): a card that
    // leaves the board or rack takes its inspector along, so no control writes a record no card shows.
    static void CloseFor(const LevelEditorCard* card);
    static const std::optional<Engine::Vector2>& RememberedPanelPosition() { return m_InspectorPanelPosition; }
    static void ForgetPanelPosition() { m_InspectorPanelPosition.reset(); }
    // The excluded fields of a rack card's inspector.
    static const std::vector<std::string>& RackFieldExclusion();

    LevelEditorCard* Target() const;
    const std::vector<Engine::Handle<LevelEditorCardInspectorViewPropertyDrawer>>& Drawers() const { return m_Drawers; }
    LevelEditorCardInspectorViewPropertyDrawer* FetchDrawer(const std::string& fieldName) const;
    Engine::UI::Label* Title() const { return m_InspectorTitle.Get(); }
    Engine::UI::RectTransform* Panel() const { return m_InspectorPanel.Get(); }

    // The panel's top centre in screen pixels, and moving it there (its drag handler's step).
    Engine::Vector2 PanelScreenPosition();
    void PlacePanelAt(Engine::Vector2 screen);

protected:
    void OnPrepareView() override;
    void OnViewLoaded(const CardInspectorViewModel& model) override;

public:
    void OnViewUnloaded() override;

private:
    void BeforeChange(LevelEditorCardInspectorViewPropertyDrawer& drawer);
    void AfterChange(LevelEditorCardInspectorViewPropertyDrawer& drawer);
    void Layout();

    Engine::Handle<Engine::UI::Label> m_InspectorTitle;
    Engine::Handle<Engine::UI::RectTransform> m_InspectorPanel;
    Engine::Handle<Engine::UI::RectTransform> m_DrawerRoot;
    std::map<CardFieldType, DrawerBuilder> m_PropertyDrawerTemplates;
    static inline std::optional<Engine::Vector2> m_InspectorPanelPosition;

    std::vector<Engine::Handle<LevelEditorCardInspectorViewPropertyDrawer>> m_Drawers;
    struct DrawerListeners {
        Engine::Handle<LevelEditorCardInspectorViewPropertyDrawer> Drawer;
        Engine::Event<>::Id Before = 0, After = 0;
    };
    std::vector<DrawerListeners> m_DrawerListeners;
    Engine::Handle<LevelEditorCard> m_RefreshSource;
    Engine::Event<>::Id m_RefreshListener = 0;
    bool m_Prepared = false;
    friend class LevelEditorCardInspectorViewInputHandler;
};

// Drags the inspector panel: the panel keeps its offset from the pointer and remembers where it is left.
class LevelEditorCardInspectorViewInputHandler : public Engine::Component,
                                                 public Engine::UI::IBeginDragHandler,
                                                 public Engine::UI::IDragHandler {
public:
    void OnBeginDrag(Engine::UI::PointerEventData& e) override;
    void OnDrag(Engine::UI::PointerEventData& e) override;

private:
    Engine::Vector2 m_Offset;
};

} // namespace Velmora::LevelEditor
