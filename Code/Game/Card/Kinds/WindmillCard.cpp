#include "Code/Game/Card/Kinds/WindmillCard.h"

#include <string>

#include "Code/Game/Card/Behaviour/CardBehaviour.h"
#include "Code/Game/Card/Kinds/ClearPotential.h"
#include "Code/Data/Card/CardFace.h"
#include "Code/Data/Card/CardSuitExtensions.h"
#include "Engine/Core/SceneObject.h"
#include "Code/Rendering/Card/WindmillCardRenderer.h"

namespace Velmora::Game {

WindmillCardRenderer* WindmillCard::Renderer() const {
    if (!m_Renderer) m_Renderer.Reset(Owner().GetComponentInChildren<WindmillCardRenderer>(true));
    return m_Renderer.Get();
}

CardEntityRenderer* WindmillCard::CardRenderer() const { return Renderer(); }

void WindmillCard::InstallBehaviour(Card::CardBehaviour& behaviour) { behaviour.Install<WindmillCard>(*this); }
void WindmillCard::UninstallBehaviour(Card::CardBehaviour& behaviour) { behaviour.Uninstall<WindmillCard>(*this); }
void WindmillCard::ReinstallBehaviour(Card::CardBehaviour& behaviour) { behaviour.Reinstall<WindmillCard>(*this); }

ClearSubject WindmillCard::ToClearSubject() const { return ClearSubject::Plain(CardKind::WindmillCard); }

std::string WindmillCard::ToString() const { return "WindmillCard"; }

void WindmillCard::OnCardModelProvided(const WindmillCardModel& /*model*/) {
}


} // namespace Velmora::Game
