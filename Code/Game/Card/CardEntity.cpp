/*
 * Ties a card to its record, renderer, input component and behaviours. Adding a behaviour installs
 * it and then lists it; removing one uninstalls it and then deactivates it, keeping the object so
 * that undo can bring it back. The card subscribes to undo of both changes when it is created and
 * answers each with the opposite operation. Sorting values are kept by the renderer, and read as 0
 * without one.
 */
#include "Code/Game/Card/CardEntity.h"

#include <algorithm>

#include "Code/Game/Card/Behaviour/CardBehaviourTypeTable.h"
#include "Code/Game/Card/Behaviour/IRenderableBehaviour.h"
#include "Code/Game/Card/Behaviour/RevealableBehaviour.h"
#include "Code/Game/Card/CardEntityInput.h"
#include "Code/Game/Events/CardBehaviourAdded.h"
#include "Code/Game/Events/CardBehaviourRemoved.h"
#include "Code/Game/Events/Undo/UndoHandler.h"
#include "Code/Rendering/Card/CardEntityRenderer.h"
#include "Code/Game/Utility/CardEntityObstructionUtility.h"
#include "Engine/Log/Log.h"

namespace Velmora::Game {

// Reached when a record is not of the kind's own class; SetModel has stored it by then, but the
// kind's typed hook is not called.
void LogCardModelConversionError(const std::string& typeName) {
    Engine::Log::Error("failed to convert provided CardModel to expected type<" + typeName + ">");
}

// --- BehaviourCollection -------------------------------------------------------------------------

size_t CardEntity::BehaviourCollection::Count() const {
    // A destroyed behaviour keeps its slot, so this can be less than the range operator[] accepts:
    // three slots with one destroyed count as 2.
    return static_cast<size_t>(std::count_if(m_Behaviours.begin(), m_Behaviours.end(), [](auto& h) { return bool(h); }));
}

std::vector<Card::CardBehaviour*> CardEntity::BehaviourCollection::All() const {
    std::vector<Card::CardBehaviour*> out;
    for (auto& h : m_Behaviours)
        if (auto* b = h.Get()) out.push_back(b);
    return out;
}

void CardEntity::BehaviourCollection::Remove(Card::CardBehaviour& behaviour) {
    auto it = std::find_if(m_Behaviours.begin(), m_Behaviours.end(), [&](auto& h) { return h.RawUnchecked() == &behaviour; });
    if (it != m_Behaviours.end()) m_Behaviours.erase(it);
    // Runs even when the behaviour was not on the list.
    behaviour.Owner().SetActive(false);
}

// --- CardEntity ----------------------------------------------------------------------------------

void CardEntity::OnCreate() {
    // ScaleTarget() returns this scale, so later changes to the transform do not alter it.
    m_ScaleOrigin = GetTransform().LocalScale();
    // Without an undo handler (the level editor) these do nothing.
    Undo::UndoHandler::Subscribe<Events::CardBehaviourAdded>(static_cast<Undo::IUndoPerformer<Events::CardBehaviourAdded>*>(this));
    Undo::UndoHandler::Subscribe<Events::CardBehaviourRemoved>(
        static_cast<Undo::IUndoPerformer<Events::CardBehaviourRemoved>*>(this));
    // Comes last, so a kind's own setup finds the scale and the undo subscriptions in place.
    OnAwake();
}

void CardEntity::SetModel(std::shared_ptr<Data::Card::CardModel> model) {
    // Stored before the hook runs, so Model() already returns the new record inside it. A null
    // record clears the old one without telling the kind.
    m_Model = std::move(model);
    if (m_Model) OnCardModelProvided(*m_Model);
}

int CardEntity::SortingLayer() const {
    auto* r = CardRenderer();
    return r ? r->SortingLayer() : 0;
}
void CardEntity::SetSortingLayer(int layer) {
    if (auto* r = CardRenderer()) r->SetSortingLayer(layer);
}
int CardEntity::SortingPriority() const {
    auto* r = CardRenderer();
    return r ? r->SortingOrder() : 0;
}
void CardEntity::SetSortingPriority(int order) {
    if (auto* r = CardRenderer()) r->SetSortingOrder(order);
}

void CardEntity::SetObstructable(bool obstructable) {
    Owner().SetLayer(obstructable ? LAYER_DEFAULT : LAYER_IGNORE_RAYCAST);
    m_Obstructable = obstructable;
}

void CardEntity::AddBehaviour(Data::Card::CardBehaviourType type) {
    if (const auto* create = Card::CardBehaviourTypeTable::Find(type)) (*create)(*this);
}

void CardEntity::AddBehaviour(Card::CardBehaviour& behaviour) {
    // A behaviour brought back by undo was deactivated when it was removed.
    if (!behaviour.Owner().ActiveSelf()) behaviour.Owner().SetActive(true);
    InstallBehaviour(behaviour);
    // Under the renderer's object, what the behaviour draws turns with the card during a flip.
    if (dynamic_cast<Card::IRenderableBehaviour*>(&behaviour))
        if (auto* r = CardRenderer()) behaviour.Owner().SetParent(&r->Owner(), true);
    // Listed only after installing, so the install hook does not find this behaviour in the
    // collection yet.
    m_Behaviours.Add(behaviour);
}

void CardEntity::RemoveBehaviour(Card::CardBehaviour& behaviour) {
    UninstallBehaviour(behaviour);
    m_Behaviours.Remove(behaviour);
}

bool CardEntity::Revealable() const { return m_Behaviours.Contains<Card::RevealableBehaviour>(); }
bool CardEntity::Revealable(Card::RevealableBehaviour*& revealable) const {
    return m_Behaviours.Contains<Card::RevealableBehaviour>(revealable);
}

CardEntityInput* CardEntity::EnableInput() {
    // An existing input is returned as it is, and the obstructable state is left alone.
    if (auto* input = m_Input.Get()) return input;
    SetObstructable(true);
    m_Input.Reset(Owner().AddComponent<CardEntityInput>());
    return m_Input.Get();
}

void CardEntity::DisableInput() {
    if (auto* input = m_Input.Get()) Engine::SceneObject::Destroy(input);
    // Cleared here so that HasInput() is false on return. The card stays obstructable and can
    // still cover others.
    m_Input.Reset();
}

void CardEntity::DEBUG_ValidateObstruction() {
    Engine::Log::Info(Owner().Name() + ".Obstructed = " +
                      (CardEntityObstructionUtility::IsObstructed(*this) ? "True" : "False"));
}

void CardEntity::PerformUndo(const Events::CardBehaviourAdded& evnt) {
    // Each card subscribes for itself, so events about other cards arrive here too.
    if (evnt.Target() != this) return;
    if (auto* behaviour = evnt.Behaviour()) RemoveBehaviour(*behaviour);
}

void CardEntity::PerformUndo(const Events::CardBehaviourRemoved& evnt) {
    if (evnt.Target() != this) return;
    auto* behaviour = evnt.Behaviour();
    if (!behaviour) return;
    // Appends at the end, not at the former position, which matters to OfType() because it returns
    // the first match. The reinstall hook then runs on a behaviour that is installed and listed.
    AddBehaviour(*behaviour);
    ReinstallBehaviour(*behaviour);
}

} // namespace Velmora::Game
