#include "Code/Game/Card/Kinds/RankCard.h"

#include <string>

#include "Code/Game/Card/Kinds/CardKindOf.inl"
#include "Code/Game/Card/Behaviour/CardBehaviour.h"
#include "Code/Data/Card/CardFace.h"
#include "Code/Data/Card/CardSuitExtensions.h"
#include "Engine/Core/SceneObject.h"
#include "Code/Rendering/Card/RankCardRenderer.h"

namespace Velmora::Game {

template class CardKindOf<RankCard, Data::Card::RankCardModel, RankCardRenderer>;

ClearSubject RankCard::ToClearSubject() const { return ClearSubject::Rank(m_CardModel); }

std::string RankCard::ToString() const {
    return "RankCard(rank: " + CardFace::RankName(m_CardModel.Rank) + ", suit: " +
           CardSuitExtensions::Name(m_CardModel.Suit) + ")";
}

void RankCard::OnCardModelProvided(const RankCardModel& model) {
    SetFace(model.Face());
}

void RankCard::SetFace(CardFace face) {
    m_CardModel = face;
    if (auto* r = Renderer()) r->RenderFace(face);
}

SuitColor RankCard::Color() const { return CardSuitExtensions::Color(m_CardModel.Suit); }

} // namespace Velmora::Game
