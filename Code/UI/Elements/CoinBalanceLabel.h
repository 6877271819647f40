#pragma once
#include "Code/UI/Elements/BalanceLabel.h"

namespace Velmora::UI::Elements {

// The coin counter; while interactable it shows its plus marker and a tap opens the shop.
class CoinBalanceLabel : public BalanceLabel {
public:
    Engine::Handle<Engine::SceneObject> m_ImagePlus;
    bool m_IsInteractable = true;

    Data::BalanceType BalanceType() const override { return Data::BalanceType::Coins; }
    Data::UIParticleType LabelParticleType() const override { return Data::UIParticleType::Coin; }
    bool IsInteractable() const { return m_IsInteractable; }
    void SetIsInteractable(bool interactable);

protected:
    void OnPressed() override;
};

// The restoration-token counter.
class RestorationTokenBalanceLabel : public BalanceLabel {
public:
    Data::BalanceType BalanceType() const override { return Data::BalanceType::RestorationToken; }
    Data::UIParticleType LabelParticleType() const override { return Data::UIParticleType::RestorationToken; }
};

} // namespace Velmora::UI::Elements
