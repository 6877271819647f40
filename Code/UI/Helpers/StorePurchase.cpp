/*
 * Two callbacks given to the data-side purchase share one heap-held handle: the first stores the
 * wait overlay in it, the second closes that overlay and then either reports the failure or runs
 * onPaid and opens the success view.
 */
#include "Code/UI/Helpers/StorePurchase.h"

#include "Code/Data/Shop/ProductPurchase.h"
#include "Code/UI/Views/PurchaseSuccessView.h"
#include "Code/UI/Views/WaitView.h"
#include "Engine/Core/Object.h"

namespace Velmora::UI {

bool StorePurchase::Start(const Config::Product& product, OnPaid onPaid, OnFailed onFailed) {
    // Opened just before the store is asked, so a request refused at once closes it again.
    auto wait = std::make_shared<Engine::Handle<Engine::SceneObject>>();
    // Everything the answer needs is captured by value, as it may come after Start has returned.
    return Data::Shop::ProductPurchase::Start(
        product,
        [wait] {
            if (WaitView* view = WaitView::Create()) wait->Reset(&view->Owner());
        },
        [wait, product, onPaid = std::move(onPaid), onFailed = std::move(onFailed)](bool success, const Items& paid) {
            // Empty when no wait view was created.
            if (Engine::SceneObject* overlay = wait->Get())
                if (auto* view = overlay->GetComponent<WaitView>()) view->Close();
            if (!success) {
                if (onFailed) onFailed();
                return;
            }
            if (onPaid) onPaid(product, paid);
            PurchaseSuccessView::Create(paid);
        });
}

} // namespace Velmora::UI
