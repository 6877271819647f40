#include "Code/Game/Card/Kinds/RankCard.h"

#include <string>

#include "Code/Game/Card/Behaviour/CardBehaviour.h"
#include "Code/Game/Card/Kinds/ClearPotential.h"
#include "Code/Data/Card/CardFace.h"
#include "Code/Data/Card/CardSuitExtensions.h"
#include "Engine/Core/SceneObject.h"
#include "Code/Rendering/Card/RankCardRenderer.h"

namespace Velmora::Game {

RankCardRenderer* RankCard::Renderer() const {
    if (!m_Renderer) m_Renderer.Reset(Owner().GetComponentInChildren<RankCardRenderer>(true));
    return m_Renderer.Get();
}

CardEntityRenderer* RankCard::CardRenderer() const { return Renderer(); }

void RankCard::InstallBehaviour(Card::CardBehaviour& behaviour) { behaviour.Install<RankCard>(*this); }
void RankCard::UninstallBehaviour(Card::CardBehaviour& behaviour) { behaviour.Uninstall<RankCard>(*this); }
void RankCard::ReinstallBehaviour(Card::CardBehaviour& behaviour) { behaviour.Reinstall<RankCard>(*this); }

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

bool RankCard::ValidateClearPotential(CardEntity& other) { return ValidateClearPotentialOf(*this, other); }

} // namespace Velmora::Game
