/*
 * Chooses, checks and opens the popup for a promotion, and holds the behaviour its concrete popups
 * share. CanOpen and Offerable answer beforehand whether a popup can show the configured products.
 * Create puts the promotion into a model and has UIViewController build the matching view, and
 * OnViewLoaded then checks the model again, sets the title and reports the promotion as shown. The
 * concrete popups can call PricedForTheStore and NotifyPurchased around a sale.
 */
#include "Code/UI/Views/PromoPopupView.h"

#include <set>

#include "Code/Promotions/PromotionManager.h"
#include "Code/UI/UIViewController.h"
#include "Code/UI/Views/DoubleProductPromoPopupView.h"
#include "Code/UI/Views/GameView.h"
#include "Code/UI/Views/HubView.h"
#include "Code/UI/Views/ShopView.h"
#include "Code/UI/Views/SingleProductPromoPopupView.h"
#include "Code/UI/Views/TripleTierPromoPopupView.h"
#include "Engine/Log/Log.h"
#include "Engine/Text/TextFormat.h"

namespace Velmora::UI {

using Data::Promotions::ActivePromotion;
using Config::PromoPopupViewType;

namespace {
// The type as the configuration names it; a value outside the enumeration by its number.
std::string TypeName(PromoPopupViewType type) {
    // There is no default case: a value that matches no name drops out of the switch and is
    // printed as its number, so 42 becomes "42".
    switch (type) {
    case PromoPopupViewType::Single: return "Single";
    case PromoPopupViewType::Double: return "Double";
    case PromoPopupViewType::DoubleTiered: return "DoubleTiered";
    case PromoPopupViewType::Triple: return "Triple";
    case PromoPopupViewType::TripleTiered: return "TripleTiered";
    }
    return std::to_string(static_cast<int>(type));
}
} // namespace

PromoPopupView* PromoPopupView::Create(const ActivePromotion& promotion) { return Create(promotion, promotion.Config.PopupType()); }

PromoPopupView* PromoPopupView::Create(const ActivePromotion& promotion, ViewType type) {
    // The model owns its own copy of the promotion, so the popup does not depend on the caller's
    // object staying alive.
    auto model = PromoPopupViewModel{std::make_shared<const ActivePromotion>(promotion)};
    switch (type) {
    case PromoPopupViewType::Single: return UIViewController::CreateView<SingleProductPromoPopupView, PromoPopupViewModel>(model);
    case PromoPopupViewType::Double: return UIViewController::CreateView<DoubleProductPromoPopupView, PromoPopupViewModel>(model);
    case PromoPopupViewType::TripleTiered: return UIViewController::CreateView<TripleTierPromoPopupView, PromoPopupViewModel>(model);
    // CanOpen refuses the same types, so keep the two switches in step when adding one. The type
    // passed here may differ from the configured one that CanOpen looks at.
    default: throw std::runtime_error(Engine::TextFormat::Format("unsupported ViewType: {0}", TypeName(type)));
    }
}

bool PromoPopupView::CanOpen(const Config::PromotionConfig& config) {
    const auto& products = config.Products();
    // The empty test has to come first, since front() on an empty list is undefined. Only the
    // first product's validity is looked at.
    if (products.empty() || !products.front().Valid()) return false;
    // Each type demands its exact product count: a Double with three products is refused, not cut
    // down to two.
    switch (config.PopupType()) {
    case PromoPopupViewType::Single: return products.size() == 1;
    case PromoPopupViewType::Double: return products.size() == 2;
    case PromoPopupViewType::TripleTiered: return products.size() == 3;
    default: return false;
    }
}

bool PromoPopupView::Offerable(const Config::PromotionConfig& config) {
    if (CanOpen(config)) return true;
    static std::set<std::string> logged;
    // The set lives as long as the program, and insert reports true only for a new id, so repeated
    // calls for the same promotion log once.
    if (logged.insert(config.Id()).second)
        Engine::Log::Error(Engine::TextFormat::Format("[Promotions] promotion {0} is not offered: its popup type {1} cannot show its {2} product(s)",
                                                      config.Id(), static_cast<int>(config.PopupType()),
                                                      static_cast<int>(config.Products().size())));
    return false;
}

// The three lookups are independent: each of these views found in the stack is asked, not just the
// first.
void PromoPopupView::OnPrepareView() {
    HubView* hub = nullptr;
    if (UIViewController::HasViewInStack<HubView>(hub) && hub) hub->AttemptViewSpaceOverride<PromoPopupView>(this);
    ShopView* shop = nullptr;
    if (UIViewController::HasViewInStack<ShopView>(shop) && shop) shop->AttemptViewSpaceOverride<PromoPopupView>(this);
    GameView* game = nullptr;
    if (UIViewController::HasViewInStack<GameView>(game) && game) game->AttemptViewSpaceOverride<PromoPopupView>(this);
}

void PromoPopupView::OnViewLoaded(const PromoPopupViewModel& model) {
    // This check must precede PromotionConfig(), which dereferences the pointer.
    if (!model.Promotion) throw std::runtime_error("promo doesn't contain valid product .. ");
    if (m_LabelTitle) m_LabelTitle->SetText(PromotionConfig().Title());
    const auto& products = PromotionConfig().Products();
    // Repeats CanOpen's first test because Create does not call CanOpen itself.
    if (products.empty() || !products.front().Valid()) throw std::runtime_error("promo doesn't contain valid product .. ");
    // Comes last, so a popup rejected by the checks above is not reported as shown. Without a
    // manager the report is skipped silently.
    if (auto* manager = Data::Promotions::PromotionManager::Current()) manager->NotifyPromotionShown(PromotionConfig().Id());
}

// Without a manager the purchase goes unrecorded here, and the error line with the bundle id is
// its only trace.
void PromoPopupView::NotifyPurchased(const std::string& promotionId, const Config::Product& product) {
    if (auto* manager = Data::Promotions::PromotionManager::Current())
        manager->NotifyPromotionProductPurchased(promotionId, product);
    else
        Engine::Log::Error("[Promotions] no promotion manager to record the purchase of " + product.BundleID());
}

bool PromoPopupView::PricedForTheStore(const Config::Product& product) const {
    // The currency is read from the promotion's cost, so every product of one popup gets the same
    // answer; the product only names the log line.
    if (PromotionConfig().Cost().CurrencyType() == Config::CurrencyType::IAP) return true;
    Engine::Log::Error("Unable to attempt promo purchase: " + product.BundleID());
    return false;
}

} // namespace Velmora::UI
