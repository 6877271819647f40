#pragma once
#include <functional>
#include <memory>

namespace Velmora::Data {

// The rating configuration asset as far as the review request reads it: the level number of the first
// request and how many levels later to ask again. (The popups' store links and texts belong to them.)
class RatePopupData {
public:
    static constexpr const char* ASSET_PATH = "Configuration/[config] RatePopup";

    int FirstRequestLevel = 25;
    int ReRequestInterval = 15;

    // The packaged asset. The shipped asset is built in (the two defaults); a test loader may give none for
    // a missing asset, in which case the defaults serve after an error log.
    using Loader = std::function<std::shared_ptr<RatePopupData>()>;
    static std::shared_ptr<RatePopupData> LoadAsset();
    static void SetLoaderForTests(Loader loader);
};

// What the rating popups are opened with.
struct RatePopupModel {
    std::shared_ptr<const RatePopupData> Data;
};

} // namespace Velmora::Data
