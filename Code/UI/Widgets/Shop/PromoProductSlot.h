#pragma once
#include "Code/Config/Product.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Object.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/RectTransform.h"

namespace Velmora::UI {

// One product of a promotion popup: its contents, its price button and its purchased and locked looks. It
// ignores presses while it shows its product as purchased or while it is locked, so a product is never
// bought twice from a popup.
class PromoProductSlot : public Engine::Component {
public:
    Engine::Event<> OnWantsPurchase;
    Engine::Handle<Engine::UI::RectTransform> m_Contents;
    Engine::Handle<Engine::UI::Label> m_LabelPrice;
    Engine::Handle<Engine::UI::Button> m_ButtonPurchase;
    Engine::Handle<Engine::SceneObject> m_PurchasedState;
    Engine::Handle<Engine::SceneObject> m_LockedState;

    const Data::Product::Product& Product() const { return m_Product; }
    void SetProduct(const Data::Product::Product& product);
    bool RenderPurchased() const { return m_Purchased; }
    void SetRenderPurchased(bool purchased);
    bool Locked() const { return m_Locked; }
    void SetLocked(bool locked);
    // The price button's press.
    void UIEvent_OnPurchasePressed();

private:
    void Refresh();
    Data::Product::Product m_Product;
    bool m_Purchased = false;
    bool m_Locked = false;
};

} // namespace Velmora::UI
