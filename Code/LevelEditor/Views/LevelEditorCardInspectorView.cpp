/*
 * Builds the inspector panel, fills it with one row per record field and carries edits from the
 * rows to the card. BuildTemplate makes the empty panel, OnPrepareView fills the table of row
 * builders and places the panel, and OnViewLoaded uses that table, so without the preparation no
 * row would appear. Each row raises one event before it writes and one after, which lead to
 * BeforeChange and AfterChange. Refreshes of the card come back through Repaint, and
 * OnViewUnloaded takes the listeners off again. The panel position is static, so it outlives each
 * view.
 */
#include "Code/LevelEditor/Views/LevelEditorCardInspectorView.h"

#include <algorithm>
#include <stdexcept>

#include "Code/Game/Card/CardEntity.h"
#include "Code/LevelEditor/LevelEditorCard.h"
#include "Code/LevelEditor/Undo/LevelEditorUndoHandler.h"
#include "Code/LevelEditor/Views/LevelEditorCardInspectorView_Components/LevelEditorCardInspectorCardBehaviourListPropertyDrawer.h"
#include "Code/LevelEditor/Views/LevelEditorCardInspectorView_Components/LevelEditorCardInspectorCardColorPropertyDrawer.h"
#include "Code/LevelEditor/Views/LevelEditorCardInspectorView_Components/LevelEditorCardInspectorCardRankPropertyDrawer.h"
#include "Code/LevelEditor/Views/LevelEditorCardInspectorView_Components/LevelEditorCardInspectorCardSuitPropertyDrawer.h"
#include "Code/LevelEditor/Views/LevelEditorCardInspectorView_Components/LevelEditorCardInspectorFloatPropertyDrawer.h"
#include "Code/LevelEditor/Views/LevelEditorCardInspectorView_Components/LevelEditorCardInspectorIntPropertyDrawer.h"
#include "Code/LevelEditor/Views/LevelEditorCardInspectorView_Components/LevelEditorCardInspectorVector2PropertyDrawer.h"
#include "Code/LevelEditor/Views/LevelEditorCardInspectorView_Components/LevelEditorCardInspectorVector3PropertyDrawer.h"
#include "Code/LevelEditor/Views/LevelEditorViewKit.h"
#include "Code/UI/UIViewController.h"
#include "Engine/Core/TypeName.h"
#include "Engine/Log/Log.h"

namespace Velmora::LevelEditor {

namespace {
// Wraps the Build of one drawer class in a function returning the base pointer, so different
// drawer classes fit in one table.
template <class D>
LevelEditorCardInspectorView::DrawerBuilder BuilderOf() {
    return [](Engine::UI::RectTransform& parent) -> LevelEditorCardInspectorViewPropertyDrawer* { return D::Build(parent); };
}

// Every drawer the inspector knows, by the field type each one edits.
std::vector<std::pair<CardFieldType, LevelEditorCardInspectorView::DrawerBuilder>> DrawerTemplates() {
    // A field whose type has no entry here gets no row; OnViewLoaded passes over it without a
    // message.
    return {
        {CardFieldType::CardRank, BuilderOf<LevelEditorCardInspectorCardRankPropertyDrawer>()},
        {CardFieldType::CardSuit, BuilderOf<LevelEditorCardInspectorCardSuitPropertyDrawer>()},
        {CardFieldType::SuitColor, BuilderOf<LevelEditorCardInspectorCardColorPropertyDrawer>()},
        {CardFieldType::BehaviourList, BuilderOf<LevelEditorCardInspectorCardBehaviourListPropertyDrawer>()},
        {CardFieldType::Float, BuilderOf<LevelEditorCardInspectorFloatPropertyDrawer>()},
        {CardFieldType::Int, BuilderOf<LevelEditorCardInspectorIntPropertyDrawer>()},
        {CardFieldType::Vector2, BuilderOf<LevelEditorCardInspectorVector2PropertyDrawer>()},
        {CardFieldType::Vector3, BuilderOf<LevelEditorCardInspectorVector3PropertyDrawer>()},
    };
}

// Where the panel opens the first time: the right of the screen, below the editor's top bar.
constexpr Engine::Vector2 DEFAULT_PANEL_POSITION{236, 745};
} // namespace

const std::vector<std::string>& LevelEditorCardInspectorView::RackFieldExclusion() {
    // These are compared as exact strings with CardFieldInfo::Name, so renaming a record field
    // means changing it here too.
    static const std::vector<std::string> names{"m_Position", "m_Index", "m_Angle"};
    return names;
}

LevelEditorCardInspectorView* LevelEditorCardInspectorView::BuildTemplate(Engine::SceneObject& root) {
    Engine::UI::RectTransform* rt = UI::ViewKit::FullScreenRoot(root);
    auto* view = root.AddComponent<LevelEditorCardInspectorView>();
    // The pivot is the top centre, so the top edge stays put when Layout changes the height, and
    // the local point (0, 0) is the one PanelScreenPosition reports.
    auto* panel = EditorKit::Box("InspectorPanel", rt, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 1}, DEFAULT_PANEL_POSITION,
                                 {PANEL_WIDTH, TITLE_HEIGHT});
    EditorKit::Panel(panel, EditorKit::PANEL, 16, false);
    auto* header = EditorKit::Box("Header", panel, {0, 1}, {1, 1}, {0.5f, 1}, {}, {0, TITLE_HEIGHT});
    // The header takes no pointer hits itself and leaves them to the panel behind it, which
    // carries the drag handler.
    EditorKit::Panel(header, EditorKit::PANEL_EDGE, 16, false)->SetRaycastTarget(false);
    auto* title = EditorKit::Box("InspectorTitle", header, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, 0});
    view->m_InspectorTitle.Reset(EditorKit::Text(title, "Card", 26, EditorKit::TEXT, Engine::UI::TextAnchor::MiddleLeft, true));
    auto* grip = EditorKit::Box("Grip", header, {1, 0}, {1, 1}, {1, 0.5f}, {-18, 0}, {60, 0});
    EditorKit::Text(grip, "\xE2\x8B\xAE\xE2\x8B\xAE", 26, EditorKit::TEXT_DIM, Engine::UI::TextAnchor::MiddleRight);
    // The rows start 70 + 14 / 2 = 77 below the panel's top. Layout adds the full 14 to the
    // height, which leaves 7 above the first row and 7 below the last.
    auto* drawers = EditorKit::Box("Drawers", panel, {0, 1}, {1, 1}, {0.5f, 1}, {0, -TITLE_HEIGHT - PANEL_PADDING / 2}, {0, 0});
    view->m_InspectorPanel.Reset(panel);
    view->m_DrawerRoot.Reset(drawers);
    return view;
}

void LevelEditorCardInspectorView::OnPrepareView() {
    if (!m_Prepared) {
        m_Prepared = true;
        for (auto& [type, builder] : DrawerTemplates()) m_PropertyDrawerTemplates[type] = builder;
    }
    Engine::UI::RectTransform* panel = m_InspectorPanel.Get();
    if (!panel) return;
    // With no remembered position the template's own place is stored as the first one; later views
    // are moved to whatever is stored.
    if (m_InspectorPanelPosition) PlacePanelAt(*m_InspectorPanelPosition);
    else m_InspectorPanelPosition = PanelScreenPosition();
    // The check keeps a second preparation of the same view from adding a second drag handler.
    if (!panel->Owner().GetComponent<LevelEditorCardInspectorViewInputHandler>())
        panel->Owner().AddComponent<LevelEditorCardInspectorViewInputHandler>();
}

LevelEditorCard* LevelEditorCardInspectorView::Target() const { return ViewModel().Target.Get(); }

void LevelEditorCardInspectorView::OnViewLoaded(const CardInspectorViewModel& model) {
    LevelEditorCard* card = model.Target.Get();
    if (!card) {
        // The view is closed before the throw, so the creator gets the exception and no panel
        // without a card stays open.
        CloseImmediate();
        throw std::runtime_error("LevelEditorCardInspectorView was created without valid LevelEditorCard target; closing view");
    }
    // Added beside whatever else listens to the card (the rack restores its card's place there).
    m_RefreshSource.Reset(card);
    // The listener captures nothing and goes through the static Repaint, so it holds no pointer to
    // this view. The id is kept because OnViewUnloaded needs it to remove this one listener and
    // leave the others.
    m_RefreshListener = card->OnRefreshed.Add([](LevelEditorCard&) { Repaint(); });

    Game::CardEntity& runtime = card->RuntimeCard();
    if (auto* title = m_InspectorTitle.Get()) title->SetText("Card<" + Engine::PrettyTypeName(typeid(runtime)) + ">");

    std::shared_ptr<Data::Card::CardModel> record = card->SharedModel();
    // Without a record the panel keeps its title and the template's height, since Layout is not
    // reached.
    if (!record) return;
    Engine::UI::RectTransform* root = m_DrawerRoot.Get();
    for (const CardFieldInfo& field : CardModelFieldInfo::Fields(*record)) {
        const auto& excluded = model.FieldExclusion;
        if (std::find(excluded.begin(), excluded.end(), field.Name) != excluded.end()) continue;
        auto found = m_PropertyDrawerTemplates.find(field.Type);
        if (found == m_PropertyDrawerTemplates.end() || !root) continue;
        LevelEditorCardInspectorViewPropertyDrawer* drawer = found->second(*root);
        if (!drawer) continue;
        // The drawer is bound to the shared record here and may refuse the field. A refused row is
        // destroyed before it gets listeners or a place in m_Drawers, so it leaves no gap in the
        // layout.
        if (!drawer->ValidateField(record, field)) {
            Engine::Log::Info("data of type " + CardModelFieldInfo::TypeName(field.Type) +
                              " isn't valid for drawer type: " + Engine::PrettyTypeName(typeid(*drawer)));
            Engine::SceneObject::Destroy(&drawer->Owner());
            continue;
        }
        DrawerListeners listeners;
        listeners.Drawer.Reset(drawer);
        // The listeners hold a handle to the view, so an event from a drawer that outlives it
        // finds nothing and does nothing.
        Engine::Handle<LevelEditorCardInspectorView> self(this);
        listeners.Before = drawer->OnBeforePropertyChanged.Add([self](LevelEditorCardInspectorViewPropertyDrawer& d) {
            if (auto* v = self.Get()) v->BeforeChange(d);
        });
        listeners.After = drawer->OnPropertyChanged.Add([self](LevelEditorCardInspectorViewPropertyDrawer& d) {
            if (auto* v = self.Get()) v->AfterChange(d);
        });
        m_DrawerListeners.push_back(listeners);
        m_Drawers.emplace_back(drawer);
    }
    Layout();
}

void LevelEditorCardInspectorView::Layout() {
    // Rows are stacked downwards in field order, and y ends as their total height. With three rows
    // of height h they sit at 0, -h and -2h, and the panel becomes 70 + 14 + 3h high. Drawers that
    // have gone take no space.
    float y = 0;
    for (auto& handle : m_Drawers)
        if (auto* drawer = handle.Get())
            if (auto* rt = drawer->Owner().GetComponent<Engine::UI::RectTransform>()) {
                rt->SetAnchoredPosition({0, -y});
                y += LevelEditorCardInspectorViewPropertyDrawer::ROW_HEIGHT;
            }
    if (auto* panel = m_InspectorPanel.Get()) panel->SetSizeDelta({PANEL_WIDTH, TITLE_HEIGHT + PANEL_PADDING + y});
}

void LevelEditorCardInspectorView::OnViewUnloaded() {
    // The card can live on after the view, so its listener must come off as well as those of the
    // rows. Everything is emptied afterwards, which makes a second call harmless.
    for (auto& listeners : m_DrawerListeners)
        if (auto* drawer = listeners.Drawer.Get()) {
            drawer->OnBeforePropertyChanged.Remove(listeners.Before);
            drawer->OnPropertyChanged.Remove(listeners.After);
        }
    m_DrawerListeners.clear();
    if (auto* card = m_RefreshSource.Get()) card->OnRefreshed.Remove(m_RefreshListener);
    m_RefreshSource.Reset();
    m_RefreshListener = 0;
}

void LevelEditorCardInspectorView::BeforeChange(LevelEditorCardInspectorViewPropertyDrawer&) {
    // This has to run before the drawer writes: a snapshot taken afterwards would hold the new
    // value, and undo would bring nothing back.
    if (LevelEditorCard* card = Target()) LevelEditorUndoHandler::Record(card);
}

void LevelEditorCardInspectorView::AfterChange(LevelEditorCardInspectorViewPropertyDrawer&) {
    LevelEditorCard* card = Target();
    if (!card) return;
    // The drawer wrote into the card's own record; applying it refreshes the card from it.
    card->ApplyModel(card->Model());
    // Raised after the card has taken the record, so listeners see the edited card. Repaint
    // follows, so the rows also show anything those listeners changed in the record.
    OnDataApplied();
    Repaint();
}

LevelEditorCardInspectorViewPropertyDrawer* LevelEditorCardInspectorView::FetchDrawer(const std::string& fieldName) const {
    for (const auto& handle : m_Drawers)
        if (auto* drawer = handle.Get())
            if (drawer->DataField() && drawer->DataField()->Name == fieldName) return drawer;
    // Excluded, refused and unknown fields have no row, so asking for them ends here.
    return nullptr;
}

void LevelEditorCardInspectorView::CloseFor(const LevelEditorCard* card) {
    for (auto* view : Engine::SceneManager::FindComponents<LevelEditorCardInspectorView>(true)) {
        // With card A given, a view on A closes and a view on B stays. A view whose own target has
        // gone closes whichever card is given, and one already closing is left alone.
        if (view->Closing() || (card && view->Target() && view->Target() != card)) continue;
        UI::UIViewController::UnloadViewImmediate(view);
    }
}

void LevelEditorCardInspectorView::Repaint() {
    LevelEditorCardInspectorView* view = nullptr;
    // With no inspector in the view stack there is nothing to fill, so card refreshes may call
    // this at any time.
    if (!UI::UIViewController::HasViewInStack<LevelEditorCardInspectorView>(view) || !view) return;
    for (const auto& handle : view->m_Drawers)
        if (auto* drawer = handle.Get()) drawer->Refresh();
}

Engine::Vector2 LevelEditorCardInspectorView::PanelScreenPosition() {
    Engine::UI::RectTransform* panel = m_InspectorPanel.Get();
    return panel ? panel->LocalToScreen({0, 0}) : Engine::Vector2{};
}

void LevelEditorCardInspectorView::PlacePanelAt(Engine::Vector2 screen) {
    Engine::UI::RectTransform* panel = m_InspectorPanel.Get();
    if (!panel) return;
    auto* parent = panel->Owner().Parent() ? panel->Owner().Parent()->GetComponent<Engine::UI::RectTransform>() : nullptr;
    if (!parent) return;
    const Engine::Vector2 local = parent->ScreenToLocal(screen);
    const Engine::Vector2 centre = parent->GetRect().Center();
    // The anchors are at the parent's centre, so the anchored position is measured from there and
    // not from the parent's local origin. A local point of (300, 200) with the centre at (100, 50)
    // gives (200, 150).
    panel->SetAnchoredPosition({local.x - centre.x, local.y - centre.y});
}

void LevelEditorCardInspectorViewInputHandler::OnBeginDrag(Engine::UI::PointerEventData& e) {
    auto* view = Owner().GetComponentInParent<LevelEditorCardInspectorView>();
    if (!view) return;
    // From where the press began, so the panel does not lag behind by the drag threshold.
    const Engine::Vector2 at = view->PanelScreenPosition();
    // A panel at (400, 700) pressed at (380, 690) gives the offset (20, 10). When the pointer
    // reaches (500, 600), OnDrag puts the panel at (520, 610), so the grabbed point stays under
    // the pointer.
    m_Offset = {at.x - e.pressPosition.x, at.y - e.pressPosition.y};
}

void LevelEditorCardInspectorViewInputHandler::OnDrag(Engine::UI::PointerEventData& e) {
    auto* view = Owner().GetComponentInParent<LevelEditorCardInspectorView>();
    if (!view) return;
    view->PlacePanelAt({e.position.x + m_Offset.x, e.position.y + m_Offset.y});
    // Stored at each drag step, so no end-of-drag handler is needed. The position is read back
    // from the panel, so what is remembered is where it really ended up.
    LevelEditorCardInspectorView::m_InspectorPanelPosition = view->PanelScreenPosition();
}

} // namespace Velmora::LevelEditor
