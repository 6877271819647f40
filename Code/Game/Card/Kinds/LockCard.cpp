#include "Code/Game/Card/Kinds/LockCard.h"

#include <string>

#include "Code/Game/Card/Behaviour/CardBehaviour.h"
#include "Code/Game/Card/Kinds/ClearPotential.h"
#include "Code/Data/Card/CardFace.h"
#include "Code/Data/Card/CardSuitExtensions.h"
#include "Engine/Core/SceneObject.h"
#include "Code/Rendering/Card/LockCardRenderer.h"

namespace Velmora::Game {

LockCardRenderer* LockCard::Renderer() const {
    if (!m_Renderer) m_Renderer.Reset(Owner().GetComponentInChildren<LockCardRenderer>(true));
    return m_Renderer.Get();
}

CardEntityRenderer* LockCard::CardRenderer() const { return Renderer(); }

void LockCard::InstallBehaviour(Card::CardBehaviour& behaviour) { behaviour.Install<LockCard>(*this); }
void LockCard::UninstallBehaviour(Card::CardBehaviour& behaviour) { behaviour.Uninstall<LockCard>(*this); }
void LockCard::ReinstallBehaviour(Card::CardBehaviour& behaviour) { behaviour.Reinstall<LockCard>(*this); }

ClearSubject LockCard::ToClearSubject() const { return ClearSubject::Plain(CardKind::LockCard); }

std::string LockCard::ToString() const { return "LockCard"; }

void LockCard::OnCardModelProvided(const LockCardModel& /*model*/) {
}

void LockCard::Reset() {
    if (auto* r = Renderer()) r->SetAlpha(1.0f);
}

} // namespace Velmora::Game
