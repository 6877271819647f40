/*
 * Wires the shop, settings, rating, daily bonus and promotion screens into the game, and gives the
 * simulated store a dialog to ask the player with. RegisterShop records templates, hub overrides
 * and the objects behind the screen interfaces. BuildShopServices then needs a view manager that
 * already exists, because it subscribes to its hub views. A simulated purchase runs through
 * AskInTheWindow, where the first of confirm, dismiss or close decides the answer.
 */
#include "Code/App/ShopSetup.h"

#include "Code/App/ShopViewOpener.h"
#include "Code/App/ViewsSetup.h"
#include "Code/Data/DailyLoginBonus/IDailyLoginBonusScreen.h"
#include "Code/Data/ReviewRequest/IRatePopups.h"
#include "Code/Service/Store/IPurchaseFailedScreen.h"
#include "Code/Service/Store/PurchaseService.h"
#include "Code/Settlement/SettlementQueue.h"
#include "Code/UI/Views/ConfirmationView.h"
#include "Code/UI/Views/HubView.h"
#include "Code/UI/Views/HubView_Components/HubViewAnimator.h"
#include "Code/UI/Views/PromoPopupView.h"
#include "Code/UI/Views/HubView_Components/HubViewShopElements.h"
#include "Code/UI/Views/HubView_Components/PromoButtons/HubViewPromoButtonShelf.h"
#include "Code/UI/Views/DailyLoginBonusScreen.h"
#include "Code/UI/Views/DailyLoginBonusView.h"
#include "Code/UI/Views/PurchaseFailedView.h"
#include "Code/UI/Views/PurchaseSuccessView.h"
#include "Code/UI/Views/QuickRewardView.h"
#include "Code/UI/Views/RateFeedbackPopup.h"
#include "Code/UI/Views/RatePopup.h"
#include "Code/UI/Views/RatePopupOpener.h"
#include "Code/UI/Views/RateThanksPopup.h"
#include "Code/UI/Views/SettingsView.h"
#include "Code/UI/Views/ShopView.h"
#include "Code/UI/Views/SingleProductPromoPopupView.h"
#include "Code/UI/Views/DoubleProductPromoPopupView.h"
#include "Code/UI/Views/TripleTierPromoPopupView.h"
#include "Code/UI/Views/WaitView.h"
#include "Engine/Backend/Application.h"
#include "Engine/Platform/Services/StoreStandIn.h"

namespace Velmora {

namespace {
// In the window the simulated store asks the player: Buy answers success, Cancel (or the dialog going
// away unanswered) a cancelled purchase, exactly once.
class PurchaseFailedScreen : public Services::IPurchaseFailedScreen {
public:
    // The view is created from the template that RegisterShop records, so that registration has to
    // come first.
    void Open(Engine::PurchaseFailureReason reason) override { UI::PurchaseFailedView::Create(reason); }
};

// A purchase that the service has given up on (its time-out) takes its dialog with it: the late answer
// would be refused.
Engine::Coroutine CloseOnceAbandoned(UI::ConfirmationView* dialog) {
    // Ends when the purchase is no longer in progress, or when the service itself is gone. The
    // purchase must already be marked as in progress when the dialog opens, or the wait ends at
    // its first check and closes the dialog.
    co_await Engine::WaitWhile([] {
        Services::PurchaseService* service = Services::PurchaseService::Instance();
        return service && service->PurchaseInProgress();
    });
    // After an ordinary answer the dialog may already be on its way out, and is then left alone.
    if (!dialog->Closing()) dialog->Close();
}

// Calls the answer once on every path, including the one where no dialog could be created.
void AskInTheWindow(const Engine::StoreProduct& product, std::function<void(bool buy)> answer) {
    // The flag is shared because each callback below holds its own copy of the lambda; a plain
    // captured bool would be separate in each copy, and the store could be answered twice.
    auto answered = std::make_shared<bool>(false);
    auto once = [answered, answer](bool buy) {
        // Set before the answer is called, so a close that the answer itself triggers finds the
        // flag already true.
        if (*answered) return;
        *answered = true;
        answer(buy);
    };
    // Missing metadata still gives a readable question: the description "Coins" with the price
    // "2.99" reads "Buy Coins for 2.99?", while a product "coins_a" with neither reads "Buy
    // coins_a?".
    const std::string price = product.metadata.localizedPriceString.empty() ? "" : " for " + product.metadata.localizedPriceString;
    const std::string title = product.metadata.localizedDescription.empty() ? product.id : product.metadata.localizedDescription;
    auto* dialog = UI::UIViewController::CreateView<UI::ConfirmationView, UI::ConfirmationViewModel>(
        {"Simulated store\n\nBuy " + title + price + "?", "Buy", "Cancel"});
    // Without a dialog nobody could press a button, so the purchase is declined at once and the
    // store is not left waiting.
    if (!dialog) return once(false);
    dialog->OnConfirm() = [once] { once(true); };
    dialog->OnDismiss() = [once] { once(false); };
    // Covers a dialog that goes away without a button press, such as one closed by the coroutine
    // below. After Buy or Cancel this call changes nothing.
    dialog->OnClose().Add([once](UI::UIView*) { once(false); });
    dialog->StartCoroutine(CloseOnceAbandoned(dialog));
}
} // namespace

void RegisterShop() {
    RegisterViewTemplate<UI::WaitView>(&UI::WaitView::BuildTemplate);
    RegisterViewTemplate<UI::PurchaseSuccessView>(&UI::PurchaseSuccessView::BuildTemplate);
    RegisterViewTemplate<UI::PurchaseFailedView>(&UI::PurchaseFailedView::BuildTemplate);
    RegisterViewTemplate<UI::RatePopup>(&UI::RatePopup::BuildTemplate);
    RegisterViewTemplate<UI::RateFeedbackPopup>(&UI::RateFeedbackPopup::BuildTemplate);
    RegisterViewTemplate<UI::RateThanksPopup>(&UI::RateThanksPopup::BuildTemplate);
    RegisterViewTemplate<UI::SettingsView>(&UI::SettingsView::BuildTemplate);
    RegisterViewTemplate<UI::QuickRewardView>(&UI::QuickRewardView::BuildTemplate);
    RegisterViewTemplate<UI::DailyLoginBonusView>(&UI::DailyLoginBonusView::BuildTemplate);
    RegisterViewTemplate<UI::ShopView>(&UI::ShopView::BuildTemplate);
    RegisterViewTemplate<UI::SingleProductPromoPopupView>(&UI::SingleProductPromoPopupView::BuildTemplate);
    RegisterViewTemplate<UI::DoubleProductPromoPopupView>(&UI::DoubleProductPromoPopupView::BuildTemplate);
    RegisterViewTemplate<UI::TripleTierPromoPopupView>(&UI::TripleTierPromoPopupView::BuildTemplate);
    Settlement::SettlementQueue::ListType<UI::HubViewPromoButtonShelf::PromoPopupViewCreationRoutine>(11);
    // The hub makes room for these screens.
    UI::HubViewAnimator::ListOverrideSource<UI::SettingsView>();
    UI::HubViewAnimator::ListOverrideSource<UI::ShopView>();
    UI::HubViewAnimator::ListOverrideSource<UI::PromoPopupView>();
    UI::HubViewAnimator::ListOverrideSource<UI::RatePopup>();
    UI::HubViewAnimator::ListOverrideSource<UI::RateFeedbackPopup>();
    UI::HubViewAnimator::ListOverrideSource<UI::RateThanksPopup>();
    UI::HubViewAnimator::ListOverrideSource<UI::DailyLoginBonusView>();
    // Register receives only a pointer, so the opener is static to outlive this function. The
    // three objects installed below are handed over by unique_ptr instead.
    static ShopViewOpener opener;
    UI::IShopViewOpener::Register(&opener);

    Services::IPurchaseFailedScreen::SetCurrent(std::make_unique<PurchaseFailedScreen>());
    Data::IRatePopups::SetCurrent(std::make_unique<UI::RatePopupOpener>());
    Data::IDailyLoginBonusScreen::SetCurrent(std::make_unique<UI::DailyLoginBonusScreen>());
}

// Call once for each newly built view manager: another call on the same one would add a second
// subscription, and its hubs would be passed to Attach twice.
void BuildShopServices() {
    // The view manager (just built) starts without subscriptions: every hub it opens gets the settings
    // button and the promotion shelf.
    UI::UIViewController::ForViewType<UI::HubView>().OnViewCreated.Add([](auto&, UI::HubView* hub) {
        // The hub arrives as a pointer and may be null, while Attach takes a reference.
        if (hub) UI::HubViewShopElements::Attach(*hub);
    });
    // Headless runs and tests answer as the store's settings say.
    Engine::StoreStandIn::Instance().SetPurchaseDialog(Engine::Application::HasWindow() ? &AskInTheWindow : nullptr);
}

} // namespace Velmora
