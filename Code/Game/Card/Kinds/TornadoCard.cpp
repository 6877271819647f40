#include "Code/Game/Card/Kinds/TornadoCard.h"

#include <string>

#include "Code/Game/Card/Behaviour/CardBehaviour.h"
#include "Code/Game/Card/Kinds/ClearPotential.h"
#include "Code/Data/Card/CardFace.h"
#include "Code/Data/Card/CardSuitExtensions.h"
#include "Engine/Core/SceneObject.h"
#include "Code/Rendering/Card/TornadoCardRenderer.h"

namespace Velmora::Game {

TornadoCardRenderer* TornadoCard::Renderer() const {
    if (!m_Renderer) m_Renderer.Reset(Owner().GetComponentInChildren<TornadoCardRenderer>(true));
    return m_Renderer.Get();
}

CardEntityRenderer* TornadoCard::CardRenderer() const { return Renderer(); }

void TornadoCard::InstallBehaviour(Card::CardBehaviour& behaviour) { behaviour.Install<TornadoCard>(*this); }
void TornadoCard::UninstallBehaviour(Card::CardBehaviour& behaviour) { behaviour.Uninstall<TornadoCard>(*this); }
void TornadoCard::ReinstallBehaviour(Card::CardBehaviour& behaviour) { behaviour.Reinstall<TornadoCard>(*this); }

ClearSubject TornadoCard::ToClearSubject() const { return ClearSubject::Plain(CardKind::TornadoCard); }

std::string TornadoCard::ToString() const { return "TornadoCard"; }

void TornadoCard::OnCardModelProvided(const TornadoCardCardModel& /*model*/) {
}


} // namespace Velmora::Game
