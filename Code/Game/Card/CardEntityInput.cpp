/*
 * Forwards a press on a card to OnSelected with the card and this input; without a card or a
 * subscriber nothing is raised.
 */
#include "Code/Game/Card/CardEntityInput.h"

#include "Code/Game/Card/CardEntity.h"
#include "Engine/Core/SceneObject.h"

namespace Velmora::Game {

CardEntity* CardEntityInput::Card() {
    if (!m_Card) m_Card.Reset(Owner().GetComponent<CardEntity>());
    return m_Card.Get();
}

void CardEntityInput::Select() {
    CardEntity* card = Card();
    if (!card || OnSelected.Empty()) return;
    OnSelected.Raise(*card, *this);
}

} // namespace Velmora::Game
