#pragma once
#include "Code/UI/Helpers/IRewardedVideoButtonBuilder.h"

namespace Velmora::UI {

// Builds the game's rewarded-ad button (its four looks: the offer, loading, no video, watched) for the
// screens that offer a video.
class RewardedVideoButtonBuilder : public IRewardedVideoButtonBuilder {
public:
    void Build(Engine::UI::RectTransform& parent, const std::string& placement, const std::string& caption,
               std::function<void()> onWatched) override;
};

} // namespace Velmora::UI
