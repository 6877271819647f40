/*
 * Sets up a price button and passes its presses on. For a store cost, Initialise looks the product
 * up by id in the purchase service and shows its localised price; the press then travels through
 * OnPurchaseClicked to the event that the tiles subscribe to.
 */
#include "Code/UI/Widgets/Shop/CostButton.h"

#include "Code/Service/Store/PurchaseService.h"
#include "Engine/Log/Log.h"

namespace Velmora::UI {

void CostButton::Initialise(const Config::CostConfig& cost, const std::string& productId) {
    const bool store = cost.CurrencyType() == Config::CurrencyType::IAP;
    if (auto* icon = m_ImageCostIcon.Get()) icon->Owner().SetActive(!store);
    const Engine::StoreProduct* product = nullptr;
    Services::PurchaseService* purchaseService = Services::PurchaseService::Instance();
    if (store && purchaseService && purchaseService->TryFetchProductWithID(productId, product) && product) {
        if (auto* label = m_LabelCostAmount.Get()) label->SetText(product->metadata.localizedPriceString);
    } else {
        Engine::Log::Error("Unable to find price for item: " + productId);
    }
    // The flag keeps a repeated Initialise from adding a second handler, which would report each
    // press twice.
    if (auto* button = m_Button.Get(); button && !m_Wired) {
        button->onClick.Add(Engine::WhileAlive(this, [this] { OnPurchaseClicked(); }));
        m_Wired = true;
    }
}

} // namespace Velmora::UI
