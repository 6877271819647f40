/*
 * Supplies the rating configuration from a test loader if one is set, otherwise from the packaged
 * asset, which is turned into an object by FromJson. LoadAsset does not return null: defaults
 * stand in when neither source yields data.
 */
#include "Code/Data/ReviewRequest/RatePopupData.h"

#include "Code/Config/ConfigAsset.h"
#include "Code/Config/ConfigJson.h"
#include "Engine/Log/Log.h"

namespace Velmora::Data {

namespace {
RatePopupData::Loader& LoaderSlot() {
    static RatePopupData::Loader loader;
    return loader;
}
} // namespace

std::shared_ptr<RatePopupData> RatePopupData::FromJson(const nlohmann::json& object, std::string_view file) {
    auto data = std::make_shared<RatePopupData>();
    if (Config::ConfigJson::Find(object, "FirstRequestLevel"))
        data->FirstRequestLevel = Config::ConfigJson::Int32(object, "FirstRequestLevel", file, "");
    if (Config::ConfigJson::Find(object, "ReRequestInterval"))
        data->ReRequestInterval = Config::ConfigJson::Int32(object, "ReRequestInterval", file, "");
    // Pairs each member name with the field it fills, so a new text setting needs only a row here.
    // The presence check keeps defaults such as the feedback subject when the member is absent.
    for (auto [key, field] : {std::pair{"RateAndroidStoreUrl", &RatePopupData::RateAndroidStoreUrl},
                              std::pair{"RateIosStoreUrl", &RatePopupData::RateIosStoreUrl},
                              std::pair{"FeedbackEmailAddress", &RatePopupData::FeedbackEmailAddress},
                              std::pair{"FeedbackEmailSubject", &RatePopupData::FeedbackEmailSubject},
                              std::pair{"FeedbackEmailBody", &RatePopupData::FeedbackEmailBody}})
        if (Config::ConfigJson::Find(object, key)) (*data).*field = Config::ConfigJson::Text(object, key, file, "");
    return data;
}

std::shared_ptr<RatePopupData> RatePopupData::LoadAsset() {
    auto& loader = LoaderSlot();
    // A set loader replaces the asset entirely: if it returns null, the asset is not tried and the
    // defaults below are used.
    auto data = loader ? loader() : Config::ConfigAsset::LoadOrNone<RatePopupData>(ASSET_PATH, TYPE, "[ReviewRequest] ", &FromJson);
    if (data) return data;
    Engine::Log::Error(std::string("[ReviewRequest] failed to resolve the rating configuration at '") + ASSET_PATH +
                       "'; using the default request levels");
    return std::make_shared<RatePopupData>();
}

// An empty loader switches back to the packaged asset.
void RatePopupData::SetLoaderForTests(Loader loader) { LoaderSlot() = std::move(loader); }

} // namespace Velmora::Data
