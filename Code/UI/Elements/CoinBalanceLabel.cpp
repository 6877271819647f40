/*
 * Ties the plus marker and the shop tap to one interactable flag.
 */
#include "Code/UI/Elements/CoinBalanceLabel.h"

#include "Code/UI/Helpers/CommonViewBuilder.h"
#include "Engine/Core/SceneObject.h"

namespace Velmora::UI::Elements {

void CoinBalanceLabel::SetIsInteractable(bool interactable) {
    m_IsInteractable = interactable;
    // The marker is optional; the flag alone decides whether a tap acts.
    if (Engine::SceneObject* plus = m_ImagePlus.Get()) plus->SetActive(interactable);
}

void CoinBalanceLabel::OnPressed() {
    if (m_IsInteractable) CommonViewBuilder::CreateShop();
}

} // namespace Velmora::UI::Elements
