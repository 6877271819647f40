/*
 * Holds a shop item's config, passes its button's clicks on as OnComponentClick and exposes its
 * canvas group's alpha.
 */
#include "Code/UI/Widgets/Shop/BaseShopItemComponent.h"

namespace Velmora::UI {

// Without a canvas group the item reads as fully opaque, and SetAlpha has no effect.
float BaseShopItemComponent::Alpha() const {
    auto* group = m_CanvasGroup.Get();
    return group ? group->alpha : 1.0f;
}

void BaseShopItemComponent::SetAlpha(float alpha) {
    if (auto* group = m_CanvasGroup.Get()) group->SetAlpha(alpha);
}

void BaseShopItemComponent::Initialise(std::shared_ptr<const Config> config) {
    m_Config = std::move(config);
    // Repeated calls replace the config but add the listener once, so a click is raised once.
    if (auto* button = m_Button.Get(); button && !m_Wired) {
        button->onClick.Add(Engine::WhileAlive(this, [this] { UIEvent_OnClick(); }));
        m_Wired = true;
    }
}

void BaseShopItemComponent::UIEvent_OnClick() { OnComponentClick.Raise(this); }

bool BaseShopItemComponent::Purchasable(Velmora::Config::Product& product) const {
    product = Velmora::Config::Product();
    return false;
}

} // namespace Velmora::UI
