/*
 * Resolves the card a behaviour acts on, searching the parents only while no card is remembered.
 */
#include "Code/Game/Card/Behaviour/CardBehaviour.h"

#include "Code/Game/Card/CardEntity.h"

namespace Velmora::Game::Card {

CardEntity* CardBehaviour::Target() {
    if (!m_Target) m_Target.Reset(Owner().GetComponentInParent<CardEntity>(true));
    return m_Target.Get();
}

void CardBehaviour::SetTarget(CardEntity& card) { m_Target.Reset(&card); }

} // namespace Velmora::Game::Card
