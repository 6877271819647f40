/*
 * Builds a PromotionConfig from one JSON entry, with two grades of failure. Values of the wrong
 * kind throw and abandon the entry, while unreadable date or time texts and unknown product ids
 * are logged and then defaulted or skipped. Product ids are resolved into copies here, so an entry
 * that lists products needs a filled catalogue beforehand.
 */
#include "Code/Config/PromotionConfig.h"

#include "Code/Config/ConfigJson.h"
#include "Code/Config/ProductResolver.h"
#include "Engine/Log/Log.h"
#include "Engine/Text/TextFormat.h"

namespace Velmora::Config {

using Engine::DateTime;
using Engine::Log;
using Engine::TextFormat;
using Engine::TimeSpan;

namespace {
// Total hours keep the days of a long span: 90000 seconds reads as 25 hours, 0 mins, 0 secs.
std::string SpanLine(std::string_view label, TimeSpan span) {
    return TextFormat::Format("[promos]     {0}: {1} hours, {2} mins, {3} secs", label, span.TotalHours(), span.Minutes(),
                              span.Seconds());
}
} // namespace

PromotionConfig PromotionConfig::FromJson(const nlohmann::json& object, std::string_view file, std::string_view where,
                                          const Clock& now) {
    ConfigJson::RequireObject(object, file, where);
    PromotionConfig c;
    c.m_Id = ConfigJson::Text(object, "id", file, where);
    c.m_Title = ConfigJson::Text(object, "title", file, where);
    // The numbers in this table must stay equal to the PromoPopupViewType enumerators, since the
    // result is cast directly.
    c.m_PopupType = static_cast<PromoPopupViewType>(ConfigJson::EnumByNameOrNumber(
        object, "popupType",
        {{"Single", 0}, {"Double", 1}, {"DoubleTiered", 2}, {"Triple", 3}, {"TripleTiered", 4}}, "ViewType", file,
        where));
    // The three spans are whole seconds, so 86400 is one day. The sign is not checked here, and an
    // interval of zero or less makes Repeat() false.
    c.m_Duration = TimeSpan::FromSeconds(ConfigJson::Int32(object, "duration", file, where));
    c.m_PopupCooldown = TimeSpan::FromSeconds(ConfigJson::Int32(object, "cooldown", file, where));
    c.m_RepeatInterval = TimeSpan::FromSeconds(ConfigJson::Int32(object, "interval", file, where));
    c.m_HubButtonIdentifier = ConfigJson::Text(object, "hubButton", file, where);
    c.m_ShopWidgetIdentifier = ConfigJson::Text(object, "shopWidget", file, where);
    c.m_MinLevel = ConfigJson::Int32(object, "minLevel", file, where);
    if (const nlohmann::json* cost = ConfigJson::Find(object, "cost"))
        c.m_Cost = CostConfig::FromJson(*cost, file, ConfigJson::Path(where, "cost"));

    const std::string dateText = ConfigJson::Text(object, "activationDate", file, where);
    if (auto date = DateTime::TryParse(dateText)) {
        c.m_ActivationDate = *date;
    } else {
        // The clock may be empty, as it is by default in ConfigSource, and calling an empty
        // std::function throws; the default DateTime is used then.
        c.m_ActivationDate = (now ? now() : DateTime()).Date();
        Log::Error("failed to parse ActivationDate from: " + dateText + ". Setting ActivationDate to today");
    }
    const std::string timeText = ConfigJson::Text(object, "activationTime", file, where);
    if (auto time = TimeSpan::TryParse(timeText)) c.m_ActivationTime = *time;
    else Log::Error("failed to parse ActivationTime from: " + timeText);

    // Logged before the products are resolved, so the entry can be identified in the log when a
    // product id below throws.
    Log::Info("[promos] deserialized config[" + c.m_Id + ", " + c.m_Title + "]");
    Log::Info(SpanLine("duration", c.m_Duration));
    Log::Info(TextFormat::Format("[promos]     activation date/time: {0:dd/MM/yyyy} | {1}", c.m_ActivationDate,
                                 c.m_ActivationTime));
    Log::Info(SpanLine("repeat interval", c.m_RepeatInterval));

    if (const nlohmann::json* products = ConfigJson::Find(object, "products")) {
        const std::string at = ConfigJson::Path(where, "products");
        if (!products->is_array()) ConfigJson::Fail(file, at, "expected an array, found " + ConfigJson::KindOf(*products));
        for (size_t i = 0; i < products->size(); ++i) {
            const nlohmann::json& id = (*products)[i];
            if (!id.is_string())
                ConfigJson::Fail(file, ConfigJson::Path(where, "products", i), "expected a text, found " + ConfigJson::KindOf(id));
            Product product;
            // With a filled catalogue an unknown id costs only that product: of three ids with one
            // unknown, two are kept in file order. With an empty catalogue the call throws and the
            // whole entry fails.
            if (ProductResolver::TryResolveProductFromBundleID(id.get<std::string>(), product))
                c.m_Products.push_back(std::move(product));
            else
                Log::Error("failed to resolve product with identifier: " + id.get<std::string>());
        }
    }
    return c;
}

} // namespace Velmora::Config
