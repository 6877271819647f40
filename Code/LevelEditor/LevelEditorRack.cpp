/*
 * Lays out the rack's cards in a row and keeps their positions, drawing order and raised selection
 * in step. Deposits, selection changes and removals all take positions from RackPosition, whose
 * spacing depends on the card count, so one more or one fewer card can move every slot. Reordering
 * takes all cards out and deposits them again. The rack registers for undo on awake and leaves on
 * disable; a snapshot holds handles to the cards then present.
 */
#include "Code/LevelEditor/LevelEditorRack.h"

#include <algorithm>
#include <stdexcept>

#include "Code/Game/Card/CardEntity.h"
#include "Code/LevelEditor/LevelEditorCard.h"
#include "Code/LevelEditor/Input/LevelEditorCardEntityRackInput.h"
#include "Code/LevelEditor/LevelEditorSelectableCardEntity.h"
#include "Code/LevelEditor/Undo/LevelEditorUndoHandler.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Transform.h"

namespace Velmora::LevelEditor {

void LevelEditorRack::OnCollectionAwake() { LevelEditorUndoHandler::Register(this); }

void LevelEditorRack::OnDisable() { LevelEditorUndoHandler::Remove(this); }

Engine::Vector3 LevelEditorRack::RackPosition(int index) const {
    const Engine::Vector3 origin = Owner().GetTransform().Position();
    // Index 0 sits one step to the right of the origin, index 1 on it and later cards to the left:
    // at spacing 0.45, index 3 is at origin.x - 0.9.
    return {origin.x + static_cast<float>(index - 1) * -Spacing(), origin.y, origin.z};
}

float LevelEditorRack::Spacing() const {
    const int count = CardCount();
    if (count <= 2) return RACK_SPACING;
    // There are count - 2 gaps between index 1, on the origin, and the last card. 12 cards give
    // 4.5 / 10 = 0.45, the full spacing, and 22 cards give 4.5 / 20 = 0.225. The early return
    // above keeps the divisor at 1 or more.
    return std::min(RACK_SPACING, RACK_MAX_SPAN / static_cast<float>(count - 2));
}

Engine::Vector3 LevelEditorRack::RackPosition(const LevelEditorCard& card) const { return RackPosition(RackIndex(card)); }

int LevelEditorRack::RackIndex(const Game::CardEntity& card) const {
    const auto cards = Cards();
    for (size_t i = 0; i < cards.size(); ++i)
        if (cards[i] == &card) return static_cast<int>(i);
    throw std::runtime_error("failed to return index of card within the rack");
}

int LevelEditorRack::RackIndex(const LevelEditorCard& card) const { return RackIndex(card.RuntimeCard()); }

void LevelEditorRack::OnDeposited(LevelEditorCard& card) {
    LevelEditorCardEntityCollection::OnDeposited(card);
    // Relies on the new card being counted already, as the last one in the rack.
    const int i = CardCount() - 1;
    const Engine::Vector3 slot = RackPosition(i);
    card.Model().SetPosition({slot.x, slot.y});
    card.Owner().GetTransform().SetPosition({slot.x, slot.y, 0});
    // Steps of two leave a free order between neighbours, which the "?" of a random card uses by
    // drawing one above its card.
    card.SetSortingPriority(-2 * CardCount());
    card.SetSortingLayer(SORTING_LAYER_RACKED());
    // A long rack closes up so that it keeps within its span: the cards before this one move in too.
    if (Spacing() < RACK_SPACING) {
        const auto cards = EditorCards();
        // The bound leaves out the last card, placed above. The record gets the plain slot and
        // only the transform gets the selection lift, so the lift stays out of the level data.
        for (size_t j = 0; j + 1 < cards.size(); ++j) {
            Engine::Vector3 p = RackPosition(static_cast<int>(j));
            cards[j]->Model().SetPosition({p.x, p.y});
            if (cards[j]->Selected()) p.y += SELECTION_OFFSET;
            cards[j]->Owner().GetTransform().SetPosition(p);
        }
    }
    // MoveCard deposits the same cards again; removing the old handler first keeps a card from
    // having two.
    card.OnRefreshed.RemoveAll(this);
    card.OnRefreshed.AddKeyed(this, [this](LevelEditorCard& c) { OnRefreshed(c); });
    if (!card.Owner().GetComponent<LevelEditorCardInput>()) card.Owner().AddComponent<LevelEditorCardEntityRackInput>();
    auto* selectable = card.Selectable();
    // The selection handlers are attached only when the component is made here, so a second
    // deposit does not double them. They hold a handle to the card and do nothing once it is gone.
    if (!selectable) {
        selectable = card.Owner().AddComponent<LevelEditorSelectableCardEntity>();
        Engine::Handle<LevelEditorCard> h(&card);
        selectable->OnSelected.AddKeyed(this, [this, h](LevelEditorSelectableCardEntity&) {
            if (auto* c = h.Get()) OnSelectionChanged(*c, true);
        });
        selectable->OnDeselected.AddKeyed(this, [this, h](LevelEditorSelectableCardEntity&) {
            if (auto* c = h.Get()) OnSelectionChanged(*c, false);
        });
    }
}

void LevelEditorRack::OnRefreshed(LevelEditorCard& card) {
    if (!card.Selected() || !Contains(card)) return;
    Engine::Vector3 p = RackPosition(card);
    p.y += SELECTION_OFFSET;
    card.Owner().GetTransform().SetPosition(p);
}

void LevelEditorRack::OnSelectionChanged(LevelEditorCard& card, bool selected) {
    if (!Contains(card)) return;
    // Puts every card back on its plain slot first, which is what lowers a card just deselected.
    RepositionAll();
    if (!selected) return;
    Engine::Vector3 p = RackPosition(card);
    p.y += SELECTION_OFFSET;
    card.Owner().GetTransform().SetPosition(p);
}

void LevelEditorRack::RepositionAll() {
    const auto cards = EditorCards();
    for (size_t i = 0; i < cards.size(); ++i) {
        cards[i]->Owner().GetTransform().SetPosition(RackPosition(static_cast<int>(i)));
        cards[i]->SetSortingPriority(-2 * static_cast<int>(i));
    }
}

bool LevelEditorRack::MoveCard(LevelEditorCard& card, int target) {
    const int count = CardCount();
    if (target < 0 || target >= count) return false;
    const int from = RackIndex(card);
    if (from == target) return false;
    // The index had to be looked up before this, while the card was still in the rack. `target` is
    // the final place: moving index 0 to 2 in A B C D erases to B C D, then inserts to B C A D.
    std::vector<Game::CardEntity*> cards = Clear();
    Game::CardEntity* moving = cards[from];
    cards.erase(cards.begin() + from);
    cards.insert(cards.begin() + target, moving);
    for (Game::CardEntity* c : cards) {
        if (!c) continue;
        c->Owner().SetParent(nullptr, true);
        Deposit(*c);
    }
    return true;
}

void LevelEditorRack::OnRemove(Game::CardEntity& card) {
    if (auto* selectable = card.Owner().GetComponent<LevelEditorSelectableCardEntity>()) {
        // Takes the card out of the shared selection before its object is destroyed.
        selectable->SetSelected(false);
        selectable->OnSelected.RemoveAll(this);
        selectable->OnDeselected.RemoveAll(this);
    }
    Engine::SceneObject::Destroy(&card.Owner());
    RepositionAll();
}

std::shared_ptr<LevelEditorRackSnapshot> LevelEditorRack::RecordSnapshot() {
    auto snapshot = std::make_shared<RackSnapshot>();
    snapshot->Cards = CardHandles();
    return snapshot;
}

void LevelEditorRack::RestoreSnapshot(const LevelEditorRackSnapshot* snapshot) {
    if (!snapshot) throw std::runtime_error("can't restore snapshot as no valid instance was provided");
    RemoveCardsNotIn(snapshot->Cards);
}

} // namespace Velmora::LevelEditor
