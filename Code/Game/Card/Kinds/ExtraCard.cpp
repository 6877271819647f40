#include "Code/Game/Card/Kinds/ExtraCard.h"

#include <string>

#include "Code/Game/Card/Behaviour/CardBehaviour.h"
#include "Code/Game/Card/Kinds/ClearPotential.h"
#include "Code/Data/Card/CardFace.h"
#include "Code/Data/Card/CardSuitExtensions.h"
#include "Engine/Core/SceneObject.h"
#include "Code/Rendering/Card/ExtraCardRenderer.h"

namespace Velmora::Game {

ExtraCardRenderer* ExtraCard::Renderer() const {
    if (!m_Renderer) m_Renderer.Reset(Owner().GetComponentInChildren<ExtraCardRenderer>(true));
    return m_Renderer.Get();
}

CardEntityRenderer* ExtraCard::CardRenderer() const { return Renderer(); }

void ExtraCard::InstallBehaviour(Card::CardBehaviour& behaviour) { behaviour.Install<ExtraCard>(*this); }
void ExtraCard::UninstallBehaviour(Card::CardBehaviour& behaviour) { behaviour.Uninstall<ExtraCard>(*this); }
void ExtraCard::ReinstallBehaviour(Card::CardBehaviour& behaviour) { behaviour.Reinstall<ExtraCard>(*this); }

ClearSubject ExtraCard::ToClearSubject() const { return ClearSubject::Plain(CardKind::ExtraCard); }

std::string ExtraCard::ToString() const { return "ExtraCard +" + std::to_string(m_CardCount); }

void ExtraCard::OnCardModelProvided(const ExtraCardModel& model) {
    SetCardCount(model.CardCount());
}

void ExtraCard::SetCardCount(int count) {
    m_CardCount = count;
    if (auto* r = Renderer()) r->RenderCount(count);
}

} // namespace Velmora::Game
