/*
 * Keeps the promotions as a vector of id and record pairs, so lookups scan it and the saved order
 * stays stable. Load fills it from the saved text through FromJson and then hands it to
 * RefreshPromotions, which ages the saved entries before it activates configured ones. The notify
 * methods change a record in place and save at once. Records are shared pointers, so whoever got
 * one from here sees later changes to it until the entry is replaced or dropped.
 */
#include "Code/Data/Promotion/PromotionsData.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "Code/Config/ConfigSource.h"
#include "Code/Data/DataClock.h"
#include "Code/Data/ProgressionData.h"
#include "Engine/Assets/BoundedJson.h"
#include "Engine/Log/Log.h"
#include "Engine/Platform/Prefs.h"

namespace Velmora::Data::Promotions {

using Engine::DateTime;
// The map order is the order of the saved text, so objects keep their member order.
using json = nlohmann::ordered_json;

namespace {
// Date + span kept inside the representable dates (a far-future expiry must not throw).
DateTime ClampedAdd(DateTime date, Engine::TimeSpan span) {
    // The span is compared with the room left before anything is added, so the sum cannot
    // overflow. With 10 ticks of room a span of 25 gives the maximum; at tick 100 a span of -150
    // gives tick 0. The date's kind is kept in both cases.
    const int64_t room = DateTime::MAX_TICKS - date.Ticks();
    if (span.Ticks() > room) return DateTime(DateTime::MAX_TICKS, date.Kind());
    if (span.Ticks() < -date.Ticks()) return DateTime(0, date.Kind());
    return date.Add(span);
}

// Returns false only for a member that is present but is not a readable date text; value is then
// left as it was.
bool ReadDate(const json& entry, const char* name, DateTime& value) {
    const auto it = entry.find(name);
    if (it == entry.end()) return true; // absent: the default
    if (!it->is_string()) return false;
    const auto parsed = DateTime::TryParse(it->get<std::string>());
    if (!parsed) return false;
    value = *parsed;
    return true;
}

// Reads into a fresh record whose defaults stand for absent members. An entry without "Expiry"
// keeps the minimum date and so counts as expired at the next refresh. data is already set when a
// later member fails, so callers must go by the return value.
bool ReadEntry(const json& entry, std::shared_ptr<PromotionData>& data) {
    if (!entry.is_object()) return false;
    data = std::make_shared<PromotionData>(DateTime::MinValue());
    if (!ReadDate(entry, "Expiry", data->Expiry) || !ReadDate(entry, "LastShown", data->LastShown) ||
        !ReadDate(entry, "Refresh", data->Refresh))
        return false;
    if (const auto it = entry.find("State"); it != entry.end()) {
        if (!it->is_number_integer()) return false;
        const auto state = it->get<int64_t>();
        // Checked on the 64-bit number before the cast, so that no value outside the enum gets in.
        // The upper bound is the last PromotionState and must grow with it.
        if (state < 0 || state > 3) return false;
        data->State = static_cast<PromotionState>(state);
    }
    // Absent and null both mean no purchases, but a single element that is not text rejects the
    // entire entry.
    if (const auto it = entry.find("PurchasedProducts"); it != entry.end() && !it->is_null()) {
        if (!it->is_array()) return false;
        for (const auto& id : *it) {
            if (!id.is_string()) return false;
            data->PurchasedProducts.push_back(id.get<std::string>());
        }
    }
    return true;
}
} // namespace

// ToJson writes its dates with this and ReadDate parses them back, so a changed format must stay
// readable by DateTime::TryParse.
std::string PromotionsData::DateText(DateTime value) { return value.ToString("yyyy-MM-dd'T'HH:mm:ss.FFFFFFFK"); }

// Null means absent, and ContainsKey and TryGetValue rely on that: never store a null record in
// the map.
std::shared_ptr<PromotionData> PromotionsData::Find(const std::string& id) const {
    for (const auto& [key, data] : m_Promotions)
        if (key == id) return data;
    return nullptr;
}

std::vector<std::string> PromotionsData::Keys() const {
    std::vector<std::string> keys;
    for (const auto& entry : m_Promotions) keys.push_back(entry.first);
    return keys;
}

// The vector is a copy but the records are shared: a change made through them reaches the map
// without being saved.
std::vector<std::shared_ptr<PromotionData>> PromotionsData::Values() const {
    std::vector<std::shared_ptr<PromotionData>> values;
    for (const auto& entry : m_Promotions) values.push_back(entry.second);
    return values;
}

bool PromotionsData::TryGetValue(const std::string& id, std::shared_ptr<PromotionData>& value) const {
    value = Find(id);
    return value != nullptr;
}

// The reference points into the vector, so it must not be kept across a load, a refresh or an
// activation, which can move or erase entries.
const std::shared_ptr<PromotionData>& PromotionsData::operator[](const std::string& id) const {
    for (const auto& entry : m_Promotions)
        if (entry.first == id) return entry.second;
    throw std::out_of_range("The given key '" + id + "' was not present in the dictionary.");
}

std::string PromotionsData::ToJson() const {
    // Starting from an object makes an empty map save as "{}" and not as null, which FromJson
    // would refuse.
    json root = json::object();
    for (const auto& [id, data] : m_Promotions) {
        // Good for this pass only: an ordered_json object stores its members in a vector, so
        // adding the next id can move them.
        json& value = root[id];
        value["Expiry"] = DateText(data->Expiry);
        value["LastShown"] = DateText(data->LastShown);
        value["Refresh"] = DateText(data->Refresh);
        value["State"] = static_cast<int>(data->State);
        value["PurchasedProducts"] = data->PurchasedProducts;
    }
    return root.dump();
}

bool PromotionsData::FromJson(const std::string& text, std::vector<Entry>& promotions, std::string& error) {
    // Cleared before parsing, so a failure leaves the caller with an empty list and not with old
    // entries.
    promotions.clear();
    auto parsed = Engine::BoundedJson::ParseOrdered(text, error);
    if (!parsed) return false;
    const json& root = *parsed;
    if (!root.is_object()) {
        error = "not a JSON object";
        return false;
    }
    for (const auto& [id, entry] : root.items()) {
        std::shared_ptr<PromotionData> data;
        if (!ReadEntry(entry, data)) {
            Engine::Log::Error("[promos] the saved promotion '" + id + "' does not read and is left out");
            // One bad entry costs only itself; the result is still true.
            continue;
        }
        promotions.emplace_back(id, data);
    }
    return true;
}

Engine::Coroutine PromotionsData::Load(const Config::ConfigSource* configSource) {
    m_Promotions.clear();
    const std::string text = Engine::Prefs::GetString(SAVE_ID, "");
    if (!text.empty()) {
        std::string error;
        if (!FromJson(text, m_Promotions, error)) {
            // Ending the start-up here would stop every later start as well: the text is kept aside and
            // the promotions start from an empty map.
            Engine::Prefs::SetString(SAVE_ID_UNREADABLE, text);
            Engine::Log::Error("[promos] the saved promotions under " + std::string(SAVE_ID) + " are " + error +
                               "; kept aside under " + SAVE_ID_UNREADABLE + ", starting from no saved promotions");
        }
    }
    // Comes after the unreadable text was set aside, because a refresh that changes something
    // saves over SAVE_ID. Without a configuration source the entries stay as they were read.
    if (configSource) RefreshPromotions(configSource->GetConfig<Config::PromotionsConfig>());
    co_await Engine::NextFrame{};
}

void PromotionsData::Save() { Engine::Prefs::SetString(SAVE_ID, ToJson()); }

Config::PromotionWindow PromotionsData::AvailabilityRange(const Config::PromotionConfig& config) const {
    return Config::PromotionWindow::AvailabilityRange(config, DataClock::Now());
}

// Runs in three steps: age the saved entries, erase the collected ids, then activate. Erasing
// inside the first loop would invalidate its iterators, and erasing before the activation loop
// lets a dropped promotion start again in the same call.
void PromotionsData::RefreshPromotions(const Config::PromotionsConfig& config) {
    const DateTime now = DataClock::Now();
    bool changed = false;
    std::vector<std::string> removals;
    for (const auto& [id, data] : m_Promotions) {
        Config::PromotionConfig promo;
        if (!config.TryGetValue(id, promo)) {
            // A promotion that is no longer configured is dropped whatever its state or expiry.
            removals.push_back(id);
            continue;
        }
        if (!data->IsExpired(now)) continue;
        // Closed entries stay in the map on purpose: their presence blocks the activation loop
        // below, so a one-time promotion does not start again.
        if (data->State == PromotionState::Closed) continue;
        if (data->State == PromotionState::Expired && data->Refresh >= now) {
            removals.push_back(id);
            continue;
        }
        // With Expiry on day 10 and an interval of 3 days, Refresh is day 13. On day 12 the entry
        // stays as Expired; on day 14 it is dropped at once and may be activated again below.
        if (promo.Repeat()) {
            data->State = PromotionState::Expired;
            data->Refresh = ClampedAdd(data->Expiry, promo.RepeatInterval());
            changed = true;
            if (data->Refresh < now) removals.push_back(id);
        } else {
            data->State = PromotionState::Closed;
            changed = true;
        }
    }
    for (const auto& id : removals) {
        std::erase_if(m_Promotions, [&](const Entry& e) { return e.first == id; });
        changed = true;
    }
    const int levelNumber = ProgressionData::LevelNumber();
    for (const auto& [id, promo] : config) {
        // An entry in any state counts here, not just an active one.
        if (ContainsKey(id) || !promo.AvailableForActivation(levelNumber)) continue;
        const Config::PromotionWindow window = AvailabilityRange(promo);
        if (window.Start <= now && window.End >= now) {
            ActivatePromotion(promo, window.End);
            changed = true;
        }
    }
    if (changed) DataSourceHandler::Save(*this);
}

// The new record starts with no purchases and no last-shown time. Anyone still holding the old
// pointer keeps the detached record, whose changes no longer reach the map.
void PromotionsData::ActivatePromotion(const Config::PromotionConfig& promo, DateTime deactivation) {
    auto data = std::make_shared<PromotionData>(deactivation);
    auto it = std::find_if(m_Promotions.begin(), m_Promotions.end(), [&](const Entry& e) { return e.first == promo.Id(); });
    if (it != m_Promotions.end())
        it->second = data;
    else
        m_Promotions.emplace_back(promo.Id(), data);
    Engine::Log::Info("[promos] Activating: " + promo.Id() + " .. ");
}

void PromotionsData::NotifyPromotionShown(const std::string& id) {
    const auto data = Find(id);
    if (!data) {
        Engine::Log::Warning("Trying to notify that a promotion is shown when it's not active");
        return;
    }
    data->LastShown = DataClock::Now();
    DataSourceHandler::Save(*this);
}

bool PromotionsData::NotifyProductPurchased(const std::string& id, const Config::Product& purchased) {
    const auto data = Find(id);
    if (!data) {
        Engine::Log::Warning("Trying to notify that a product within " + id +
                             " has been purchased when the promotion is not active");
        return false;
    }
    auto& bought = data->PurchasedProducts;
    if (std::find(bought.begin(), bought.end(), purchased.BundleID()) != bought.end())
        Engine::Log::Error("product[" + purchased.BundleID() + "] has already been purchased..");
    // Appended even when the id is already listed, so the list may hold an id more than once.
    bought.push_back(purchased.BundleID());
    DataSourceHandler::Save(*this);
    return true;
}

} // namespace Velmora::Data::Promotions
