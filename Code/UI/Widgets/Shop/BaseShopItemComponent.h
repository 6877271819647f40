#pragma once
#include <memory>

#include "Code/Config/Product.h"
#include "Code/Config/ShopComponentConfig.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Object.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/CanvasGroup.h"

namespace Velmora::UI {

// The base of every shop tile: it keeps its configuration, reports taps to the shop and, when asked, names
// the store product a tap should buy. Its animator has "View Entry" and "View Exit" (alpha 0 to 1 and back),
// played by the shop's animator.
class BaseShopItemComponent : public Engine::Component {
public:
    using Config = Velmora::Config::ShopComponentConfig;
    Engine::Event<BaseShopItemComponent*> OnComponentClick;

    Engine::Handle<Engine::Animator> m_Animator;
    Engine::Handle<Engine::UI::CanvasGroup> m_CanvasGroup;
    // The tile's own control, when the whole tile is pressable.
    Engine::Handle<Engine::UI::Button> m_Button;

    Engine::Animator* Animator() const { return m_Animator.Get(); }
    const std::shared_ptr<const Config>& GetConfig() const { return m_Config; }
    Velmora::Config::ShopComponentType ComponentType() const {
        return m_Config ? m_Config->ComponentType() : Velmora::Config::ShopComponentType::None;
    }
    // The configuration's row units (the expand tile, without one, takes one).
    int RowHeight() const { return m_Config ? m_Config->RowHeight() : 1; }
    bool InReducedShop() const { return m_Config && m_Config->InReducedShop(); }

    float Alpha() const;
    void SetAlpha(float alpha);
    void SetIsVisible(bool visible) { SetAlpha(visible ? 1.0f : 0.0f); }

    // Keeps the configuration and wires the tile's own control to UIEvent_OnClick (dispatched virtually).
    virtual void Initialise(std::shared_ptr<const Config> config);
    // Raises OnComponentClick with the tile.
    virtual void UIEvent_OnClick();
    // The product a tap buys; the base has none.
    virtual bool Purchasable(Velmora::Config::Product& product) const;

protected:
    std::shared_ptr<const Config> m_Config;

private:
    bool m_Wired = false;
};

} // namespace Velmora::UI
