/*
 * Lets a card on the editor's rack be re-ordered by drag, arrow key or context menu. Key and menu
 * moves go through MoveTo, which asks the rack to re-order and then lifts a selected card above
 * its new place. A drag runs begin, step, end: begin stores the starting place, the steps only
 * change the shown position and the target, and the release makes the one real move. The stored
 * place and target are shared by those three calls, so begin has to come first.
 */
#include "Code/LevelEditor/Input/LevelEditorCardEntityRackInput.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "Code/Game/Card/CardEntity.h"
#include "Code/LevelEditor/LevelEditorCard.h"
#include "Code/LevelEditor/LevelEditorRack.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Log/Log.h"
#include "Engine/Render/Camera.h"

namespace Velmora::LevelEditor {

namespace {
constexpr const char* MOVE_ERROR = "[LevelEditor] failed to move card as no LevelEditorRack could be found in parent component hierarchy";
constexpr const char* REMOVE_ERROR = "[LevelEditor] failed to remove card from rack as no LevelEditorRack could be found in parent component hierarchy";

// The search starts at the parent, so a rack component on the object itself is not found.
LevelEditorRack* RackAbove(Engine::SceneObject& object) {
    for (Engine::SceneObject* o = object.Parent(); o; o = o->Parent())
        if (auto* rack = o->GetComponent<LevelEditorRack>()) return rack;
    return nullptr;
}

// Without a main camera the screen point comes back unchanged.
Engine::Vector2 WorldPoint(Engine::Vector2 screen) {
    Engine::Camera* camera = Engine::Camera::Main();
    if (!camera) return screen;
    const Engine::Vector3 w = camera->ScreenToWorldPoint({screen.x, screen.y, 0});
    return {w.x, w.y};
}
} // namespace

void LevelEditorCardEntityRackInput::OnStart() {
    LevelEditorRack* rack = RackAbove(Owner());
    if (!rack) throw std::runtime_error("failed to resolve LevelEditorRack component reference dependancy");
    m_Rack.Reset(rack);
}

void LevelEditorCardEntityRackInput::ShowRaised(int place) {
    LevelEditorRack* rack = m_Rack.Get();
    if (!rack) return;
    Engine::Vector3 p = rack->RackPosition(place);
    p.y += LevelEditorRack::SELECTION_OFFSET;
    Owner().GetTransform().SetPosition(p);
}

// Looks the rack up in the hierarchy again instead of using m_Rack; `what` is the error logged
// when there is none.
bool LevelEditorCardEntityRackInput::MoveTo(int place, const char* what) {
    LevelEditorRack* rack = RackAbove(Owner());
    if (!rack) {
        Engine::Log::Error(what);
        return false;
    }
    LevelEditorCard& card = EditorCardTarget();
    if (!rack->MoveCard(card, place)) return false;
    // The index is read back after the move, so the card is lifted above the place the rack really
    // gave it.
    if (Selected()) ShowRaised(rack->RackIndex(card));
    return true;
}

void LevelEditorCardEntityRackInput::MoveToFront() { MoveTo(0, MOVE_ERROR); }

void LevelEditorCardEntityRackInput::MoveToBack() {
    LevelEditorRack* rack = RackAbove(Owner());
    // Without a rack the 0 is never used as a place: MoveTo fails its own lookup and logs the
    // error.
    MoveTo(rack ? rack->CardCount() - 1 : 0, MOVE_ERROR);
}

void LevelEditorCardEntityRackInput::RemoveFromRack() {
    LevelEditorRack* rack = RackAbove(Owner());
    if (!rack) {
        Engine::Log::Error(REMOVE_ERROR);
        return;
    }
    rack->Remove(RuntimeCardTarget());
}

void LevelEditorCardEntityRackInput::OnKeyDown(const std::string& key) {
    LevelEditorCardInput::OnKeyDown(key);
    if (!Selected()) return;
    LevelEditorRack* rack = m_Rack.Get();
    // The base call above can already have removed the card, as the X key does, so membership is
    // tested before an index is asked for.
    if (!rack || !rack->Contains(EditorCardTarget())) return;
    const int index = rack->RackIndex(EditorCardTarget());
    // Place + 1 lies further left, towards the end of the rack.
    if (key == "Left") MoveTo(index + 1, MOVE_ERROR);
    else if (key == "Right") MoveTo(index - 1, MOVE_ERROR);
}

void LevelEditorCardEntityRackInput::ProvideContextItems(std::vector<ContextItem>& items) {
    if (!Selected()) return;
    // The menu items can outlive this component, so they hold a handle and do nothing once it is
    // empty.
    Engine::Handle<LevelEditorCardEntityRackInput> self(this);
    items.push_back({"Move To Front", [self] { if (auto* s = self.Get()) s->MoveToFront(); }, {}});
    items.push_back({"Move To Back", [self] { if (auto* s = self.Get()) s->MoveToBack(); }, {}});
    items.push_back({"Remove From Rack", [self] { if (auto* s = self.Get()) s->RemoveFromRack(); }, {}});
}

void LevelEditorCardEntityRackInput::OnBeginDrag(Engine::UI::PointerEventData&) { BeginRackDrag(); }
void LevelEditorCardEntityRackInput::OnDrag(Engine::UI::PointerEventData& e) { StepRackDrag(WorldPoint(e.position)); }
void LevelEditorCardEntityRackInput::OnEndDrag(Engine::UI::PointerEventData&) { EndRackDrag(); }

void LevelEditorCardEntityRackInput::BeginRackDrag() {
    LevelEditorRack* rack = m_Rack.Get();
    if (!rack || !rack->Contains(EditorCardTarget())) return;
    m_RackIndex = rack->RackIndex(EditorCardTarget());
    // Starting with target equal to origin makes a release without movement a drop on the same
    // place.
    m_RackIndexTarget = m_RackIndex;
    m_RackPosition = rack->RackPosition(m_RackIndex);
    const auto cards = rack->EditorCards();
    // Puts the other cards at their exact rack places; the dragged card is left where it is.
    for (size_t i = 0; i < cards.size(); ++i)
        if (cards[i] != &EditorCardTarget()) cards[i]->Owner().GetTransform().SetPosition(rack->RackPosition(static_cast<int>(i)));
}

void LevelEditorCardEntityRackInput::StepRackDrag(Engine::Vector2 world) {
    LevelEditorRack* rack = m_Rack.Get();
    if (!rack) return;
    const Engine::Vector3 q{world.x, m_RackPosition.y, m_RackPosition.z};
    const Engine::Vector3 current = Owner().GetTransform().Position();
    const float distance = std::sqrt((q.x - current.x) * (q.x - current.x) + (q.y - current.y) * (q.y - current.y) +
                                     (q.z - current.z) * (q.z - current.z));
    // The distance runs to where the card is shown now, height included, so the card stays put
    // until the pointer is a full spacing away.
    if (distance < rack->Spacing()) return;
    // Counted from the place where the drag began, not from the last step. With a spacing of 0.45,
    // a pointer 1.0 to the left gives floor(2.22) = 2, so a card from place 1 targets place 3,
    // limited to the last place.
    const int steps = static_cast<int>(std::floor((m_RackPosition.x - q.x) / rack->Spacing()));
    m_RackIndexTarget = std::clamp(m_RackIndex + steps, 0, std::max(0, rack->CardCount() - 1));
    ShowRaised(m_RackIndexTarget);
}

void LevelEditorCardEntityRackInput::EndRackDrag() {
    LevelEditorRack* rack = m_Rack.Get();
    if (!rack) return;
    LevelEditorCard& card = EditorCardTarget();
    Owner().GetTransform().SetPosition(rack->RackPosition(m_RackIndexTarget));
    // An unchanged target skips MoveCard; a refused move puts the card back at its starting place.
    if (m_RackIndexTarget != m_RackIndex && !rack->MoveCard(card, m_RackIndexTarget))
        Owner().GetTransform().SetPosition(rack->RackPosition(m_RackIndex));
    const Engine::Vector3 p = Owner().GetTransform().Position();
    // The record takes the resting position before the card is lifted again, so the selection
    // offset never gets into it.
    card.Model().SetPosition({p.x, p.y});
    if (Selected() && rack->Contains(card)) ShowRaised(rack->RackIndex(card));
}

} // namespace Velmora::LevelEditor
