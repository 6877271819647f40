#pragma once
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace Velmora::Data {

// The rating configuration asset: the level number of the first request and how many levels later to ask
// again (read by the review request), and the store links and the feedback mail of the rating popups.
class RatePopupData {
public:
    static constexpr const char* ASSET_PATH = "Configuration/[config] RatePopup";

    int FirstRequestLevel = 25;
    int ReRequestInterval = 15;
    std::string RateAndroidStoreUrl;
    std::string RateIosStoreUrl;
    std::string FeedbackEmailAddress;
    std::string FeedbackEmailSubject = "Rate Feedback";
    std::string FeedbackEmailBody = "This is my feedback";

    // The packaged asset {"type": "RatePopupData", "FirstRequestLevel": n, "ReRequestInterval": n,
    // "RateAndroidStoreUrl", "RateIosStoreUrl", "FeedbackEmailAddress", "FeedbackEmailSubject",
    // "FeedbackEmailBody": text}; an absent member keeps its default. When the asset is missing or cannot be read, the defaults serve
    // after an error log. A test loader may replace the asset (none stands for a missing one).
    static constexpr const char* TYPE = "RatePopupData";
    using Loader = std::function<std::shared_ptr<RatePopupData>()>;
    static std::shared_ptr<RatePopupData> LoadAsset();
    // ConfigException for a value of the wrong kind.
    static std::shared_ptr<RatePopupData> FromJson(const nlohmann::json& object, std::string_view file);
    static void SetLoaderForTests(Loader loader);
};

// What the rating popups are opened with.
struct RatePopupModel {
    std::shared_ptr<const RatePopupData> Data;
};

} // namespace Velmora::Data
