#pragma once
#include <memory>

#include "Code/Config/PromotionConfig.h"
#include "Code/Data/Promotion/ActivePromotion.h"
#include "Code/UI/UIView.h"
#include "Engine/UI/Label.h"

namespace Velmora::UI {

struct PromoPopupViewModel {
    std::shared_ptr<const Data::Promotions::ActivePromotion> Promotion;
};

// The base of the promotion popups: the promotion's title, the check of its first product, and the
// report that it was shown. The concrete popups sell its products through the store.
class PromoPopupView : public UIViewOf<PromoPopupViewModel> {
public:
    using PromoPopupViewModel = UI::PromoPopupViewModel;
    using ViewType = Config::PromoPopupViewType;

    Engine::UI::Label* m_LabelTitle = nullptr;

    const Data::Promotions::ActivePromotion& Promotion() const { return *ViewModel().Promotion; }
    const Config::PromotionConfig& PromotionConfig() const { return Promotion().Config; }

    // By the promotion's configured popup type.
    static PromoPopupView* Create(const Data::Promotions::ActivePromotion& promotion);
    // Single, Double and TripleTiered open their popups; any other type throws "unsupported ViewType: {0}".
    static PromoPopupView* Create(const Data::Promotions::ActivePromotion& promotion, ViewType type);
    // Whether a popup of this type can be opened for the promotion (a type it supports and a valid first
    // product): what the shelf and the shop ask before offering a promotion.
    static bool CanOpen(const Config::PromotionConfig& config);
    // CanOpen, with one error line per promotion id for a promotion that cannot be offered.
    static bool Offerable(const Config::PromotionConfig& config);

protected:
    void OnPrepareView() override;
    void OnViewLoaded(const PromoPopupViewModel& model) override;
    // Reports a bought product to the promotion manager (by id, so a popup gone meanwhile still reports).
    static void NotifyPurchased(const std::string& promotionId, const Config::Product& product);
    // The store-currency check of every popup: false (with the error line) for a promotion not priced for
    // the store.
    bool PricedForTheStore(const Config::Product& product) const;
};

} // namespace Velmora::UI
