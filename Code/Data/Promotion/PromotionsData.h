#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Code/Config/PromotionConfig.h"
#include "Code/Config/PromotionsConfig.h"
#include "Code/Config/PromotionWindow.h"
#include "Code/Data/DataSource.h"
#include "Code/Data/Promotion/PromotionData.h"

namespace Velmora::Data::Promotions {

// The saved state of every promotion that was ever activated and is still kept, by id, in map order.
// Saved as one JSON object under "VLData_Promotions": member names are the ids, each value an object with
// "Expiry", "LastShown", "Refresh" (ISO 8601 round-trip date texts; local times carry their offset),
// "State" (number) and "PurchasedProducts" (array of ids). Every change is saved before the operation
// returns.
class PromotionsData : public DataSource, public ISaveable, public ILoadable {
public:
    static constexpr const char* SAVE_ID = "VLData_Promotions";
    // Where a saved text that does not read is kept, so that the next save does not destroy it.
    static constexpr const char* SAVE_ID_UNREADABLE = "VLData_Promotions.bad";
    using Entry = std::pair<std::string, std::shared_ptr<PromotionData>>;

    // Reads the saved map (a text that is not valid JSON is logged, kept aside and read as an empty map),
    // refreshes it against the configuration source's promotions, then yields one frame.
    Engine::Coroutine Load(const Config::ConfigSource* configSource) override;
    void Save() override;

    size_t Count() const { return m_Promotions.size(); }
    std::vector<std::string> Keys() const;
    std::vector<std::shared_ptr<PromotionData>> Values() const;
    bool ContainsKey(const std::string& id) const { return Find(id) != nullptr; }
    bool TryGetValue(const std::string& id, std::shared_ptr<PromotionData>& value) const;
    // Throws std::out_of_range for an absent id.
    const std::shared_ptr<PromotionData>& operator[](const std::string& id) const;
    std::vector<Entry>::const_iterator begin() const { return m_Promotions.begin(); }
    std::vector<Entry>::const_iterator end() const { return m_Promotions.end(); }

    // Expires, closes and drops saved promotions and activates configured ones whose window holds now;
    // saves when anything changed.
    void RefreshPromotions(const Config::PromotionsConfig& config);
    Config::PromotionWindow AvailabilityRange(const Config::PromotionConfig& config) const;
    // A new Active entry expiring at deactivation, replacing any entry of that id (kept in its place).
    // Does not save by itself.
    void ActivatePromotion(const Config::PromotionConfig& promo, Engine::DateTime deactivation);
    void NotifyPromotionShown(const std::string& id);
    // False (after a warning) when the promotion is not saved.
    bool NotifyProductPurchased(const std::string& id, const Config::Product& purchased);

    // The JSON text of the map, and the map read from one (for the saved key and tests).
    std::string ToJson() const;
    // False (nothing read) when the text is not a JSON object; entries that do not read are logged and left out.
    static bool FromJson(const std::string& text, std::vector<Entry>& promotions, std::string& error);
    static std::string DateText(Engine::DateTime value);

private:
    std::shared_ptr<PromotionData> Find(const std::string& id) const;

    std::vector<Entry> m_Promotions;
};

} // namespace Velmora::Data::Promotions
