/*
 * Gives behaviour to a card that has a suit and no rank. The model's suit enters through SetSuit,
 * which updates the stored value and the drawing together; colour, text and clear subject are then
 * worked out from the stored suit on request, so they cannot drift apart.
 */
#include "Code/Game/Card/Kinds/SuitCard.h"

#include <string>

#include "Code/Game/Card/Kinds/CardKindOf.inl"
#include "Code/Game/Card/Behaviour/CardBehaviour.h"
#include "Code/Data/Card/CardFace.h"
#include "Code/Data/Card/CardSuitExtensions.h"
#include "Engine/Core/SceneObject.h"
#include "Code/Rendering/Card/SuitCardRenderer.h"

namespace Velmora::Game {

template class CardKindOf<SuitCard, Data::Card::SuitCardModel, Rendering::SuitCardRenderer>;

Data::Card::ClearSubject SuitCard::ToClearSubject() const { return Data::Card::ClearSubject::OfSuit(m_Suit); }

std::string SuitCard::ToString() const { return "SuitCard(" + Data::Card::CardSuitExtensions::Name(m_Suit) + ")"; }

void SuitCard::OnCardModelProvided(const SuitCardModel& model) {
    SetSuit(model.Suit());
}

void SuitCard::SetSuit(Data::Card::CardSuit suit) {
    m_Suit = suit;
    // The suit is kept even when there is no renderer; nothing is drawn in that case.
    if (auto* r = Renderer()) r->RenderSuit(suit);
}

Data::Card::SuitColor SuitCard::Color() const { return Data::Card::CardSuitExtensions::Color(m_Suit); }

} // namespace Velmora::Game
