#include "Code/Data/ReviewRequest/RatePopupData.h"

#include "Engine/Log/Log.h"

namespace Velmora::Data {

namespace {
RatePopupData::Loader& LoaderSlot() {
    static RatePopupData::Loader loader;
    return loader;
}
} // namespace

std::shared_ptr<RatePopupData> RatePopupData::LoadAsset() {
    auto& loader = LoaderSlot();
    if (!loader) return std::make_shared<RatePopupData>();
    if (auto data = loader()) return data;
    Engine::Log::Error(std::string("[ReviewRequest] failed to resolve the rating configuration at '") + ASSET_PATH +
                       "'; using the default request levels");
    return std::make_shared<RatePopupData>();
}

void RatePopupData::SetLoaderForTests(Loader loader) { LoaderSlot() = std::move(loader); }

} // namespace Velmora::Data
