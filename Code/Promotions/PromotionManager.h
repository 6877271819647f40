#pragma once
#include <optional>
#include <string>
#include <vector>

#include "Code/Config/IPromotionAvailability.h"
#include "Code/Config/PromotionsConfig.h"
#include "Code/Data/Promotion/IActivePromotionLookup.h"
#include "Code/Data/Promotion/PromotionsData.h"
#include "Code/Promotions/IActivePromotionsHandler.h"
#include <memory>

namespace Velmora::Config {
class ConfigSource;
}

namespace Velmora::Data::Promotions {

// Joins the configured promotions and their saved state for the hub's shelf, the promotion popups and the
// shop. Created once by the start-up after the data sources are loaded; while it lives it answers the
// shop's promotion tiles. Refreshes on every request and purchase notification; there is no timer.
class PromotionManager : public IActivePromotionsHandler,
                         public IActivePromotionLookup,
                         public Velmora::Config::IPromotionAvailability {
public:
    PromotionManager(Velmora::Config::PromotionsConfig config, PromotionsData& data);
    ~PromotionManager() override;
    PromotionManager(const PromotionManager&) = delete;
    PromotionManager& operator=(const PromotionManager&) = delete;

    // The saved promotions in state Active, in saved-map order, after a refresh.
    std::vector<ActivePromotion> RequestAvailablePromotions();
    std::vector<ActivePromotion> RequestActivePromotions() override;
    // Configured and saved, and the popup cooldown has passed since it was last shown.
    bool AvailableForAutoPopup(const std::string& id) const;
    // Records the showing (when saved) and logs the promotion-shown analytics event in any case.
    void NotifyPromotionShown(const std::string& id) override;
    // Records the purchase, refreshes, and marks the promotion Purchased once every configured product
    // is bought.
    void NotifyPromotionProductPurchased(const std::string& id, const Velmora::Config::Product& product) override;
    bool TryFetchPromo(const std::string& id, std::optional<Velmora::Config::PromotionConfig>& config) const;
    // A view of the saved promotion of that id in any state, without refreshing.
    bool TryFetchActivePromo(const std::string& id, std::optional<ActivePromotion>& promotion) const override;
    void RefreshActivePromotions();

    bool TryFetchPromotionAvailability(const std::string& promoId, bool& available) const override;

    const Velmora::Config::PromotionsConfig& Config() const { return m_PromotionsConfig; }
    // The manager of the process (the last one made that still lives); none before the start-up made it.
    static PromotionManager* Current();

    // The manager the start-up creates: the configured promotions and the loaded promotions data.
    static std::shared_ptr<PromotionManager> Create(const Velmora::Config::ConfigSource& config);

private:
    std::vector<ActivePromotion> Views(bool activeOnly) const;

    Velmora::Config::PromotionsConfig m_PromotionsConfig;
    PromotionsData& m_PromotionsData;
};

} // namespace Velmora::Data::Promotions
