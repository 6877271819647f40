#include "Code/Game/Card/Kinds/KeyCard.h"

#include <string>

#include "Code/Game/Card/Behaviour/CardBehaviour.h"
#include "Code/Game/Card/Kinds/ClearPotential.h"
#include "Code/Data/Card/CardFace.h"
#include "Code/Data/Card/CardSuitExtensions.h"
#include "Engine/Core/SceneObject.h"
#include "Code/Rendering/Card/KeyCardRenderer.h"

namespace Velmora::Game {

KeyCardRenderer* KeyCard::Renderer() const {
    if (!m_Renderer) m_Renderer.Reset(Owner().GetComponentInChildren<KeyCardRenderer>(true));
    return m_Renderer.Get();
}

CardEntityRenderer* KeyCard::CardRenderer() const { return Renderer(); }

void KeyCard::InstallBehaviour(Card::CardBehaviour& behaviour) { behaviour.Install<KeyCard>(*this); }
void KeyCard::UninstallBehaviour(Card::CardBehaviour& behaviour) { behaviour.Uninstall<KeyCard>(*this); }
void KeyCard::ReinstallBehaviour(Card::CardBehaviour& behaviour) { behaviour.Reinstall<KeyCard>(*this); }

ClearSubject KeyCard::ToClearSubject() const { return ClearSubject::Plain(CardKind::KeyCard); }

std::string KeyCard::ToString() const { return "KeyCard"; }

void KeyCard::OnCardModelProvided(const KeyCardModel& /*model*/) {
}

void KeyCard::Reset() {
    if (auto* r = Renderer()) r->SetAlpha(1.0f);
}

} // namespace Velmora::Game
