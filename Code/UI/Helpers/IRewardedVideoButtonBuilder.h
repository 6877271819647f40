#pragma once
#include <functional>
#include <string>

namespace Velmora::Engine::UI {
class RectTransform;
}

namespace Velmora::UI {

// Builds the button through which a screen offers a rewarded video: the game's rewarded-ad button for the
// placement (RewardedVideoButtonBuilder, registered with the hub), calling onWatched once a video has been
// watched to its end. With none registered (tools, tests of a bare screen), a disabled button stands in its
// place and the log says so.
class IRewardedVideoButtonBuilder {
public:
    virtual ~IRewardedVideoButtonBuilder() = default;
    // `caption`: what the video gives ("+1 Life").
    virtual void Build(Engine::UI::RectTransform& parent, const std::string& placement, const std::string& caption,
                       std::function<void()> onWatched) = 0;

    static void Register(IRewardedVideoButtonBuilder* builder) { s_Builder = builder; }
    static void Unregister(IRewardedVideoButtonBuilder* builder) {
        if (s_Builder == builder) s_Builder = nullptr;
    }
    static void BuildInto(Engine::UI::RectTransform& parent, const std::string& placement, const std::string& caption,
                          std::function<void()> onWatched);

private:
    static inline IRewardedVideoButtonBuilder* s_Builder = nullptr;
};

} // namespace Velmora::UI
