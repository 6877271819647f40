#include "Code/Game/Card/Kinds/SuitCard.h"

#include <string>

#include "Code/Game/Card/Behaviour/CardBehaviour.h"
#include "Code/Game/Card/Kinds/ClearPotential.h"
#include "Code/Data/Card/CardFace.h"
#include "Code/Data/Card/CardSuitExtensions.h"
#include "Engine/Core/SceneObject.h"
#include "Code/Rendering/Card/SuitCardRenderer.h"

namespace Velmora::Game {

SuitCardRenderer* SuitCard::Renderer() const {
    if (!m_Renderer) m_Renderer.Reset(Owner().GetComponentInChildren<SuitCardRenderer>(true));
    return m_Renderer.Get();
}

CardEntityRenderer* SuitCard::CardRenderer() const { return Renderer(); }

void SuitCard::InstallBehaviour(Card::CardBehaviour& behaviour) { behaviour.Install<SuitCard>(*this); }
void SuitCard::UninstallBehaviour(Card::CardBehaviour& behaviour) { behaviour.Uninstall<SuitCard>(*this); }
void SuitCard::ReinstallBehaviour(Card::CardBehaviour& behaviour) { behaviour.Reinstall<SuitCard>(*this); }

ClearSubject SuitCard::ToClearSubject() const { return ClearSubject::OfSuit(m_Suit); }

std::string SuitCard::ToString() const { return "SuitCard(" + CardSuitExtensions::Name(m_Suit) + ")"; }

void SuitCard::OnCardModelProvided(const SuitCardModel& model) {
    SetSuit(model.Suit());
}

void SuitCard::SetSuit(CardSuit suit) {
    m_Suit = suit;
    if (auto* r = Renderer()) r->RenderSuit(suit);
}

SuitColor SuitCard::Color() const { return CardSuitExtensions::Color(m_Suit); }

bool SuitCard::ValidateClearPotential(CardEntity& other) { return ValidateClearPotentialOf(*this, other); }

} // namespace Velmora::Game
