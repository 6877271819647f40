/*
 * Pairs each configured promotion with its saved state and hands the pairs out as views. The list
 * requests refresh the saved data against the configuration before they build views, while the
 * lookups by id read what is there without refreshing. Purchases are recorded in the saved data,
 * which is held by reference and therefore has to outlive the manager. Construction registers the
 * manager with the promo component config and the shop tiles, and destruction withdraws it.
 */
#include "Code/Promotions/PromotionManager.h"

#include <algorithm>

#include "Code/Config/ConfigSource.h"
#include "Code/Config/PromoComponentConfig.h"
#include "Code/Data/Shop/PromoTilePromotion.h"
#include "Code/Data/DataClock.h"
#include "Code/Service/Analytics/AnalyticsEvents/PromoShownEvent.h"
#include "Code/Service/Analytics/AnalyticsManager.h"

namespace Velmora::Data::Promotions {

using Engine::DateTime;

namespace {
// Not owned. The constructor points it at the new manager, and the destructor of that same manager
// clears it.
PromotionManager* s_Registered = nullptr;
}

PromotionManager::PromotionManager(Config::PromotionsConfig config, PromotionsData& data)
    : m_PromotionsConfig(std::move(config)), m_PromotionsData(data) {
    s_Registered = this;
    Config::PromoComponentConfig::SetPromotionAvailability(this);
    Shop::PromoTilePromotion::SetPromotionLookup(this);
}

PromotionManager::~PromotionManager() {
    // With A made first and B second, destroying A changes nothing here, because B has taken over
    // the registration and the shop still needs it.
    if (s_Registered == this) {
        s_Registered = nullptr;
        Config::PromoComponentConfig::SetPromotionAvailability(nullptr);
        Shop::PromoTilePromotion::SetPromotionLookup(nullptr);
    }
}

// Does not refresh by itself, so both request methods do that first. With activeOnly false,
// entries in other states such as Purchased are included too.
std::vector<ActivePromotion> PromotionManager::Views(bool activeOnly) const {
    std::vector<ActivePromotion> views;
    for (const auto& [id, data] : m_PromotionsData) {
        if (activeOnly && data->State != PromotionState::Active) continue;
        Config::PromotionConfig config;
        // Refreshing drops every saved id that left the configuration, so each has its configuration.
        if (!m_PromotionsConfig.TryGetValue(id, config)) continue;
        views.emplace_back(config, data);
    }
    return views;
}

std::vector<ActivePromotion> PromotionManager::RequestAvailablePromotions() {
    RefreshActivePromotions();
    return Views(true);
}

std::vector<ActivePromotion> PromotionManager::RequestActivePromotions() {
    RefreshActivePromotions();
    return Views(false);
}

bool PromotionManager::AvailableForAutoPopup(const std::string& id) const {
    Config::PromotionConfig config;
    std::shared_ptr<PromotionData> data;
    if (!m_PromotionsConfig.TryGetValue(id, config) || !m_PromotionsData.TryGetValue(id, data)) return false;
    // Ticks left between the last showing and the largest DateTime. A cooldown longer than that
    // would carry the sum below past the limit, so it counts as not yet over: 10 ticks of room
    // against a cooldown of 20 returns false.
    const int64_t room = DateTime::MAX_TICKS - data->LastShown.Ticks();
    if (config.PopupCooldown().Ticks() > room) return false;
    // The bound is inclusive: last shown at tick 1000 with a cooldown of 500, the popup is
    // available from tick 1500 on.
    return DataClock::Now() >= data->LastShown + config.PopupCooldown();
}

void PromotionManager::NotifyPromotionShown(const std::string& id) {
    m_PromotionsData.NotifyPromotionShown(id);
    Services::AnalyticsManager::LogEvent<Services::PromoShownEvent>(Services::PromoEventModel(id));
}

void PromotionManager::NotifyPromotionProductPurchased(const std::string& id, const Config::Product& product) {
    // When the data does not accept the purchase, nothing is refreshed and the state stays as it
    // is.
    if (!m_PromotionsData.NotifyProductPurchased(id, product)) return;
    // Starts as the bundle ids of all configured products and then loses those already bought.
    // With A, B and C configured and A and C bought, B remains and the promotion is not marked
    // Purchased.
    std::vector<std::string> remaining;
    Config::PromotionConfig config;
    if (m_PromotionsConfig.TryGetValue(id, config))
        for (const auto& p : config.Products()) remaining.push_back(p.BundleID());
    std::shared_ptr<PromotionData> data;
    if (m_PromotionsData.TryGetValue(id, data))
        std::erase_if(remaining, [&](const std::string& r) {
            return std::find(data->PurchasedProducts.begin(), data->PurchasedProducts.end(), r) !=
                   data->PurchasedProducts.end();
        });
    RefreshActivePromotions();
    // Looked up again because the refresh may have dropped the entry. An id without configuration
    // also leaves the list empty, and this second lookup keeps it from being marked.
    if (remaining.empty() && m_PromotionsData.TryGetValue(id, data)) {
        data->State = PromotionState::Purchased;
        // The state was written straight into the entry, so the data has to be saved explicitly.
        DataSourceHandler::Save(m_PromotionsData);
    }
}

bool PromotionManager::TryFetchPromo(const std::string& id, std::optional<Config::PromotionConfig>& config) const {
    // Cleared first, so a caller that gets false never sees the value of an earlier lookup.
    config.reset();
    for (const auto& [key, value] : m_PromotionsConfig)
        if (key == id) {
            config = value;
            return true;
        }
    return false;
}

bool PromotionManager::TryFetchActivePromo(const std::string& id, std::optional<ActivePromotion>& promotion) const {
    promotion.reset();
    std::shared_ptr<PromotionData> data;
    Config::PromotionConfig config;
    if (!m_PromotionsData.TryGetValue(id, data)) return false;
    // A saved id whose configuration is gone (until the next refresh drops it) has nothing to show.
    if (!m_PromotionsConfig.TryGetValue(id, config)) return false;
    promotion.emplace(config, data);
    return true;
}

PromotionManager* PromotionManager::Current() { return s_Registered; }

void PromotionManager::RefreshActivePromotions() { m_PromotionsData.RefreshPromotions(m_PromotionsConfig); }

bool PromotionManager::TryFetchPromotionAvailability(const std::string& promoId, bool& available) const {
    std::optional<ActivePromotion> promotion;
    // On false, available keeps whatever the caller put in it, so callers need to set their own
    // default first.
    if (!TryFetchActivePromo(promoId, promotion)) return false;
    available = promotion->Available();
    return true;
}

std::shared_ptr<PromotionManager> PromotionManager::Create(const Config::ConfigSource& config) {
    return std::make_shared<PromotionManager>(config.GetConfig<Config::PromotionsConfig>(),
                                              DataSourceHandler::FetchDataSource<PromotionsData>());
}

} // namespace Velmora::Data::Promotions
