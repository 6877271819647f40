#pragma once
#include <string>

#include "Code/UI/UIView.h"
#include "Engine/Platform/Services/StoreTypes.h"
#include "Engine/UI/Label.h"

namespace Velmora::UI {

struct PurchaseFailedViewModel {
    Engine::PurchaseFailureReason FailureReason = Engine::PurchaseFailureReason::Unknown;
};

// Tells the player why the store refused a purchase; opened by the purchase service before it calls the
// purchase's requester back.
class PurchaseFailedView : public UIViewOf<PurchaseFailedViewModel> {
public:
    using PurchaseFailedViewModel = UI::PurchaseFailedViewModel;
    static PurchaseFailedView* Create(Engine::PurchaseFailureReason reason);

    Engine::UI::Label* m_LabelReason = nullptr;

    static PurchaseFailedView* BuildTemplate(Engine::SceneObject& root);

protected:
    void OnViewLoaded(const PurchaseFailedViewModel& model) override;
};

} // namespace Velmora::UI
