#pragma once
#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"

namespace Velmora::UI::Elements {

// A button through which the player spends one in-level consumable. It shows the owned count, or when
// none is owned its coin price, or "FREE" when a tutorial hands one out; a press never acts itself but
// tells its listener which way applies: take one from the bank, buy one with coins, or neither. The free
// look does not change which way a press takes.
class UIConsumableRenderer : public Engine::Component {
public:
    // Lets a caller change the price or refuse the purchase (answer false).
    class IConsumableDataSource {
    public:
        virtual ~IConsumableDataSource() = default;
        virtual bool GetPurchasableCost(int& cost) = 0;
    };
    using UIConsumableRendererEvent = Engine::Event<UIConsumableRenderer&>;

    static constexpr const char* FREE_TEXT = "FREE";

    IConsumableDataSource* m_DataSource = nullptr;
    UIConsumableRendererEvent OnWantsConsumeViaConsumableBank, OnWantsConsumeViaPurchase, OnUnableToPurchase;

    Engine::Handle<Engine::SceneObject> m_RenderStateConsumable;
    Engine::Handle<Engine::UI::Label> m_LabelConsumableCount;
    Engine::Handle<Engine::SceneObject> m_RenderStatePurchasable;
    Engine::Handle<Engine::UI::Label> m_LabelPurchasableCost;
    Engine::Handle<Engine::UI::Image> m_IconPurchasableCoin;
    // When not set, the button on the renderer's own object (looked up once).
    Engine::Handle<Engine::UI::Button> m_ConsumableButton;

    virtual void SetDataSource(IConsumableDataSource* source) { m_DataSource = source; }
    // The object that stands for the button on screen.
    virtual Engine::SceneObject& ConsumableRendererRoot() { return Owner(); }
    virtual Engine::UI::Button* ConsumableButton();

    Engine::UI::Label* PurchasableCostLabel() const { return m_LabelPurchasableCost.Get(); }
    bool Available() const { return m_Available; }
    void SetAvailable(bool value);
    bool RendersAsFree() const { return m_RenderFree; }
    void RenderAsFree(bool value);
    void UpdateRenderState();

    virtual int GetConsumableCount() = 0;
    // The price; false when the consumable cannot be bought (no price, or the data source refuses).
    virtual bool GetPurchasableCost(int& cost) = 0;

protected:
    void OnCreate() override { OnCreateRenderer(); }
    // The creation step: the button's click presses the renderer, and the look follows the state.
    virtual void OnCreateRenderer();
    virtual void OnConsumableButtonPress();
    virtual void RenderConsumable(int count);
    virtual void RenderPurchasable(int cost);
    virtual void RenderFree();
    virtual void OnBecameAvailable() {}
    virtual void OnBecameUnavailable() {}

    // The shared half of the subclasses' price lookup: the provider's price, then the data source's word.
    bool PriceFrom(bool hasProvider, int providerCost, int& cost);

private:
    bool m_Available = true;
    bool m_RenderFree = false;
    bool m_ButtonLookedUp = false;
};

} // namespace Velmora::UI::Elements
