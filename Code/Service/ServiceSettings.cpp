#include "Code/Service/ServiceSettings.h"

#include <initializer_list>
#include <map>
#include <nlohmann/json.hpp>

#include "Engine/Assets/BoundedJson.h"
#include "Engine/Log/Log.h"

namespace Velmora::Services {

using Engine::AdsStandIn;
using Engine::StoreStandIn;

namespace {
// Names in these tables are matched exactly, case included: "ready" is found, while "Ready" is
// rejected by Reader::Name and leaves the outcome as it was.
const std::map<std::string, StoreStandIn::StartOutcome> STORE_STARTS = {
    {"ready", StoreStandIn::StartOutcome::Ready},
    {"purchasing_unavailable", StoreStandIn::StartOutcome::PurchasingUnavailable},
    {"no_products_available", StoreStandIn::StartOutcome::NoProductsAvailable},
    {"app_not_known", StoreStandIn::StartOutcome::AppNotKnown},
    {"never", StoreStandIn::StartOutcome::NeverAnswers},
};
const std::map<std::string, StoreStandIn::PurchaseOutcome> PURCHASES = {
    {"success", StoreStandIn::PurchaseOutcome::Success},
    {"cancel", StoreStandIn::PurchaseOutcome::UserCancelled},
    {"purchasing_unavailable", StoreStandIn::PurchaseOutcome::PurchasingUnavailable},
    {"existing_purchase_pending", StoreStandIn::PurchaseOutcome::ExistingPurchasePending},
    {"product_unavailable", StoreStandIn::PurchaseOutcome::ProductUnavailable},
    {"signature_invalid", StoreStandIn::PurchaseOutcome::SignatureInvalid},
    {"payment_declined", StoreStandIn::PurchaseOutcome::PaymentDeclined},
    {"duplicate_transaction", StoreStandIn::PurchaseOutcome::DuplicateTransaction},
    {"unknown", StoreStandIn::PurchaseOutcome::Unknown},
    {"never", StoreStandIn::PurchaseOutcome::NeverAnswers},
};
const std::map<std::string, AdsStandIn::StartOutcome> AD_STARTS = {
    {"complete", AdsStandIn::StartOutcome::Complete},
    {"failed", AdsStandIn::StartOutcome::Failed},
    {"never", AdsStandIn::StartOutcome::NeverAnswers},
};
const std::map<std::string, AdsStandIn::LoadOutcome> AD_LOADS = {
    {"loaded", AdsStandIn::LoadOutcome::Loaded},
    {"failed", AdsStandIn::LoadOutcome::Failed},
    {"never", AdsStandIn::LoadOutcome::NeverAnswers},
};
const std::map<std::string, AdsStandIn::ShowOutcome> AD_SHOWS = {
    {"completed", AdsStandIn::ShowOutcome::Completed}, {"skipped", AdsStandIn::ShowOutcome::Skipped},
    {"unknown", AdsStandIn::ShowOutcome::Unknown},     {"failed", AdsStandIn::ShowOutcome::Failed},
    {"never", AdsStandIn::ShowOutcome::NeverAnswers},
};

// Reads typed members out of a JSON object into existing variables. An absent member is accepted
// silently and leaves its target alone; one of the wrong kind also leaves it alone but clears ok,
// which nothing sets back to true.
struct Reader {
    bool ok = true;
    // Logs the key and the reason but never the value, because the texts read here include keys
    // and ids that must stay out of the log.
    void Reject(const std::string& key, const char* why) {
        ok = false;
        Engine::Log::Warning("[ServiceSettings] '" + key + "' " + why + "; keeping its default");
    }
    void Text(const nlohmann::json& j, const char* key, std::string& out) {
        if (!j.contains(key)) return;
        if (j[key].is_string()) out = j[key].get<std::string>();
        else Reject(key, "is not a text");
    }
    void Bool(const nlohmann::json& j, const char* key, bool& out) {
        if (!j.contains(key)) return;
        if (j[key].is_boolean()) out = j[key].get<bool>();
        else Reject(key, "is not true or false");
    }
    void Frames(const nlohmann::json& j, const char* key, int& out) {
        if (!j.contains(key)) return;
        // 30 passes, while 30.0 is held as a floating-point number and is rejected, as are 0 and
        // 601. The range is tested as long long so that an oversized number is turned away before
        // the narrowing to int.
        if (j[key].is_number_integer() && j[key].get<long long>() >= 1 && j[key].get<long long>() <= 600)
            out = j[key].get<int>();
        else Reject(key, "is not a whole number of frames from 1 to 600");
    }
    // A member no reader knows (a misspelt switch would silently keep its default) is logged; members whose
    // name begins with '_' are comments.
    void OnlyKnown(const nlohmann::json& j, const std::string& where, std::initializer_list<const char*> known) {
        for (auto& [key, value] : j.items()) {
            if (!key.empty() && key[0] == '_') continue;
            bool found = false;
            for (const char* k : known) found = found || key == k;
            if (!found) Reject(where + key, "is not a setting");
        }
    }
    // The section's object, or null when it is absent (or logged when it is not an object).
    const nlohmann::json* Section(const nlohmann::json& j, const char* key) {
        if (!j.contains(key)) return nullptr;
        // The pointer leads into j itself, so it is valid only as long as the parsed document
        // lives and is not changed.
        if (j[key].is_object()) return &j[key];
        Reject(key, "is not an object of settings");
        return nullptr;
    }
    template <class E>
    void Name(const nlohmann::json& j, const char* key, const std::map<std::string, E>& names, E& out) {
        if (!j.contains(key)) return;
        if (j[key].is_string()) {
            auto it = names.find(j[key].get<std::string>());
            if (it != names.end()) {
                out = it->second;
                return;
            }
        }
        // Reached both by a value that is not a text and by a text missing from the table; out
        // keeps what it held in either case.
        Reject(key, "names no known outcome");
    }
};
} // namespace

bool ServiceSettings::FromJson(const std::string& text, ServiceSettings& out) {
    std::string error;
    auto parsed = Engine::BoundedJson::Parse(text, error);
    // A text such as [1] parses but is no object, so it is turned away here too. The parser's
    // error text is used only when parsing itself failed, and out has not been touched yet.
    if (!parsed || !parsed->is_object()) {
        Engine::Log::Warning("[ServiceSettings] the settings do not parse as a JSON object (" +
                             (parsed ? std::string("not an object") : error) + "); using the defaults");
        return false;
    }
    nlohmann::json& j = *parsed;
    Reader r;
    // Starting from the caller's values means that a member missing from the JSON keeps what out
    // already held, which is the built-in default only if out arrives freshly constructed. Filling
    // a copy also leaves out unchanged if an exception ends the reading halfway.
    ServiceSettings s = out;
    // Each list of known names must grow together with the reads that follow it: a setting that is
    // read but not listed would take effect and still be logged as unknown, turning the result
    // false.
    r.OnlyKnown(j, "", {"ads", "attribution", "hovrand", "store"});
    if (const auto* a = r.Section(j, "ads")) {
        r.OnlyKnown(*a, "ads.", {"gameIdAndroid", "gameIdIOS", "placementAndroid", "placementIOS", "simulatedStart",
                                 "simulatedLoad", "simulatedShow", "answerFrames"});
        r.Text(*a, "gameIdAndroid", s.adsGameIdAndroid);
        r.Text(*a, "gameIdIOS", s.adsGameIdIOS);
        r.Text(*a, "placementAndroid", s.rewardedPlacementAndroid);
        r.Text(*a, "placementIOS", s.rewardedPlacementIOS);
        r.Name(*a, "simulatedStart", AD_STARTS, s.ads.start);
        r.Name(*a, "simulatedLoad", AD_LOADS, s.ads.load);
        r.Name(*a, "simulatedShow", AD_SHOWS, s.ads.show);
        r.Frames(*a, "answerFrames", s.ads.answerFrames);
    }
    if (const auto* a = r.Section(j, "attribution")) {
        r.OnlyKnown(*a, "attribution.", {"isDebug", "getConversionData", "devKey", "appId"});
        r.Bool(*a, "isDebug", s.attributionIsDebug);
        r.Bool(*a, "getConversionData", s.attributionGetConversionData);
        r.Text(*a, "devKey", s.attributionDevKey);
        r.Text(*a, "appId", s.attributionAppId);
    }
    if (const auto* h = r.Section(j, "hovrand")) {
        r.OnlyKnown(*h, "hovrand.", {"enabled", "baseUrl"});
        r.Bool(*h, "enabled", s.hovrandEnabled);
        r.Text(*h, "baseUrl", s.hovrandBaseUrl);
    }
    if (const auto* stp = r.Section(j, "store")) {
        const auto& st = *stp;
        r.OnlyKnown(st, "store.", {"simulatedStart", "simulatedPurchase", "answerFrames", "prices"});
        r.Name(st, "simulatedStart", STORE_STARTS, s.store.start);
        r.Name(st, "simulatedPurchase", PURCHASES, s.store.purchase);
        r.Frames(st, "answerFrames", s.store.answerFrames);
        if (st.contains("prices")) {
            if (!st["prices"].is_object()) r.Reject("prices", "is not an object of products");
            else
                for (auto& [id, p] : st["prices"].items()) {
                    // An entry is taken whole or not at all. One with a price text but no currency
                    // is rejected, and the loop goes on with the next product.
                    if (!p.is_object() || !p.contains("price") || !p["price"].is_string() || !p.contains("currency") ||
                        !p["currency"].is_string()) {
                        r.Reject("prices." + id, "needs a price text and a currency code");
                        continue;
                    }
                    r.OnlyKnown(p, "prices." + id + ".", {"price", "currency", "priceText", "description"});
                    // The optional priceText and description keep whatever a new Price holds when
                    // the entry does not give them.
                    StoreStandIn::Price price;
                    price.price = p["price"].get<std::string>();
                    price.currency = p["currency"].get<std::string>();
                    if (p.contains("priceText") && p["priceText"].is_string()) price.priceText = p["priceText"].get<std::string>();
                    if (p.contains("description") && p["description"].is_string())
                        price.description = p["description"].get<std::string>();
                    // Assigned by product id, so an entry replaces the whole price held for that
                    // product, while products the JSON does not name keep theirs.
                    s.store.prices[id] = std::move(price);
                }
        }
    }
    // Also reached after rejections. A false result from here therefore still means that the
    // accepted members are in out, whereas a false result from the parse check above means that
    // out is unchanged.
    out = std::move(s);
    return r.ok;
}

// PurchaseService starts the store on this same StoreStandIn instance, so calling this before the
// services start gives the store its outcomes before it is asked to initialise.
void ServiceSettings::ApplyToStandIns() const {
    StoreStandIn::Instance().SetSettings(store);
    AdsStandIn::Instance().SetSettings(ads);
}

} // namespace Velmora::Services
