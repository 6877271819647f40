/*
 * Implements the rank card around one stored face. The record's face goes through SetFace, which
 * keeps it and draws it; the clear subject, the text and the colour are all worked out from that
 * field.
 */
#include "Code/Game/Card/Kinds/RankCard.h"

#include <string>

#include "Code/Game/Card/Kinds/CardKindOf.inl"
#include "Code/Game/Card/Behaviour/CardBehaviour.h"
#include "Code/Data/Card/CardFace.h"
#include "Code/Data/Card/CardSuitExtensions.h"
#include "Engine/Core/SceneObject.h"
#include "Code/Rendering/Card/RankCardRenderer.h"

namespace Velmora::Game {

template class CardKindOf<RankCard, Data::Card::RankCardModel, Rendering::RankCardRenderer>;

Data::Card::ClearSubject RankCard::ToClearSubject() const { return Data::Card::ClearSubject::Rank(m_CardModel); }

std::string RankCard::ToString() const {
    return "RankCard(rank: " + Data::Card::CardFace::RankName(m_CardModel.Rank) + ", suit: " +
           Data::Card::CardSuitExtensions::Name(m_CardModel.Suit) + ")";
}

void RankCard::OnCardModelProvided(const RankCardModel& model) {
    SetFace(model.Face());
}

// The field is set whether or not there is a renderer, so the clear rule does not depend on the
// drawing.
void RankCard::SetFace(Data::Card::CardFace face) {
    m_CardModel = face;
    if (auto* r = Renderer()) r->RenderFace(face);
}

// Derived from the suit at each call, so it cannot disagree with the face.
Data::Card::SuitColor RankCard::Color() const { return Data::Card::CardSuitExtensions::Color(m_CardModel.Suit); }

} // namespace Velmora::Game
