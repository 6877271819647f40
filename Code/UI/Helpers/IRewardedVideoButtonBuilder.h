#pragma once
#include <functional>
#include <string>

namespace Velmora::Engine::UI {
class RectTransform;
}

namespace Velmora::UI {

// Builds the button through which a screen offers a rewarded video: the game's rewarded-ad button for the
// placement, calling onWatched once a video has been watched to its end. Until one is registered, a
// disabled "Video" button stands in its place (and says so in the log), so the screens still lay out.
class IRewardedVideoButtonBuilder {
public:
    virtual ~IRewardedVideoButtonBuilder() = default;
    virtual void Build(Engine::UI::RectTransform& parent, const std::string& placement, std::function<void()> onWatched) = 0;

    static void Register(IRewardedVideoButtonBuilder* builder) { s_Builder = builder; }
    static void Unregister(IRewardedVideoButtonBuilder* builder) {
        if (s_Builder == builder) s_Builder = nullptr;
    }
    static void BuildInto(Engine::UI::RectTransform& parent, const std::string& placement, std::function<void()> onWatched);

private:
    static inline IRewardedVideoButtonBuilder* s_Builder = nullptr;
};

} // namespace Velmora::UI
