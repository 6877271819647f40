#include "Code/UI/Helpers/StorePurchase.h"

#include "Code/Data/Shop/ProductContents.h"
#include "Code/Service/Store/PurchaseService.h"
#include "Code/UI/Views/PurchaseSuccessView.h"
#include "Code/UI/Views/WaitView.h"
#include "Engine/Core/Object.h"
#include "Engine/Log/Log.h"

namespace Velmora::UI {

bool StorePurchase::Start(const Data::Product::Product& product, OnPaid onPaid, OnFailed onFailed) {
    Services::PurchaseService* service = Services::PurchaseService::Instance();
    if (!service) {
        Engine::Log::Error("[Shop] no purchase service to buy " + product.BundleID() + " with");
        return false;
    }
    Engine::Handle<Engine::SceneObject> wait;
    if (WaitView* view = WaitView::Create()) wait.Reset(&view->Owner());
    service->InitiatePurchase(product.BundleID(), [wait, product, onPaid = std::move(onPaid),
                                                   onFailed = std::move(onFailed)](bool success, const std::string&) {
        if (Engine::SceneObject* overlay = wait.Get())
            if (auto* view = overlay->GetComponent<WaitView>()) view->Close();
        if (!success) {
            if (onFailed) onFailed();
            return;
        }
        // Paid and saved here, in the store's delivery: the screens only present.
        Items paid = Data::Shop::ProductContents::PayOut(product);
        if (onPaid) onPaid(product, paid);
        PurchaseSuccessView::Create(paid);
    });
    return true;
}

} // namespace Velmora::UI
