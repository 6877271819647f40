#include "Code/Game/Card/Kinds/ColorCard.h"

#include <string>

#include "Code/Game/Card/Behaviour/CardBehaviour.h"
#include "Code/Game/Card/Kinds/ClearPotential.h"
#include "Code/Data/Card/CardFace.h"
#include "Code/Data/Card/CardSuitExtensions.h"
#include "Engine/Core/SceneObject.h"
#include "Code/Rendering/Card/ColorCardRenderer.h"

namespace Velmora::Game {

ColorCardRenderer* ColorCard::Renderer() const {
    if (!m_Renderer) m_Renderer.Reset(Owner().GetComponentInChildren<ColorCardRenderer>(true));
    return m_Renderer.Get();
}

CardEntityRenderer* ColorCard::CardRenderer() const { return Renderer(); }

void ColorCard::InstallBehaviour(Card::CardBehaviour& behaviour) { behaviour.Install<ColorCard>(*this); }
void ColorCard::UninstallBehaviour(Card::CardBehaviour& behaviour) { behaviour.Uninstall<ColorCard>(*this); }
void ColorCard::ReinstallBehaviour(Card::CardBehaviour& behaviour) { behaviour.Reinstall<ColorCard>(*this); }

ClearSubject ColorCard::ToClearSubject() const { return ClearSubject::OfColor(Color()); }

std::string ColorCard::ToString() const { return "ColorCard(" + CardSuitExtensions::Name(Color()) + ")"; }

void ColorCard::OnCardModelProvided(const ColorCardModel& model) {
    SetColor(model.Color());
}

SuitColor ColorCard::Color() const {
    auto* r = Renderer();
    return r ? r->Color() : SuitColor::Red;
}

void ColorCard::SetColor(SuitColor color) {
    if (auto* r = Renderer()) r->SetColor(color);
}

bool ColorCard::ValidateClearPotential(CardEntity& other) { return ValidateClearPotentialOf(*this, other); }

} // namespace Velmora::Game
