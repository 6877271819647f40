#pragma once
#include <functional>

#include "Code/Config/Product.h"
#include "Code/UI/Elements/ICostButton.h"
#include "Code/UI/Elements/RewardableItemRenderer.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/UI/HorizontalOrVerticalLayoutGroup.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/RectTransform.h"

namespace Velmora::UI::Elements {

class ProductBadge;

// Shows one store product: its price button, one entry per content item (coins apart, as one total, unless
// m_SeparateCoins is off), and its badge; with a purchased and an unpurchased look. A renderer is filled
// once, when its screen opens: rendering does not clear earlier content.
class ProductRenderer : public Engine::Component {
public:
    bool m_SeparateCoins = true;
    Engine::Handle<Engine::UI::RectTransform> m_ProductBadgeParent;   // optional
    Engine::Handle<Engine::UI::Label> m_CoinsLabel;                   // required
    RewardableItemRenderer::Template m_ItemTemplate;                  // required when an item is drawn
    Engine::Handle<Engine::UI::RectTransform> m_ItemLayout;           // required when an item is drawn
    Engine::Handle<Engine::SceneObject> m_RenderStateParentUnpurchased; // optional
    Engine::Handle<Engine::SceneObject> m_RenderStateParentPurchased;   // optional
    // Raised when the player asks to buy (assigned by the owning screen).
    std::function<void()> OnWantsPurchase;

    // The price button (or null). Its presses ask to buy.
    void SetCostButton(ICostButton* costButton);
    ICostButton* CostButton() const { return m_CostButton.Get(); }

    void SetProduct(const Config::Product& product);
    const Config::Product& Product() const { return m_Product; }

    virtual bool RenderPurchased() const;
    virtual void SetRenderPurchased(bool purchased);

    // The item entries drawn so far and the badge (null without one), for screens that animate them.
    const std::vector<RewardableItemRenderer*>& Items() const { return m_Items; }
    ProductBadge* Badge() const;

    virtual void UIEvent_OnPurchaseButtonPressed();

protected:
    void OnCreate() override;

private:
    void OnRenderProduct(const Config::Product& product);

    Engine::Handle<ICostButton> m_CostButton;
    Engine::Event<>::Id m_CostButtonConnection = 0;
    Config::Product m_Product;
    std::vector<RewardableItemRenderer*> m_Items;
    Engine::Handle<ProductBadge> m_Badge;
};

} // namespace Velmora::UI::Elements
