/*
 * Hands the request to the registered builder, or fills the parent with a disabled button carrying
 * the same caption, so the screen keeps its layout.
 */
#include "Code/UI/Helpers/IRewardedVideoButtonBuilder.h"

#include "Code/Graphics/Palette.h"
#include "Code/UI/Helpers/ViewKit.h"
#include "Engine/Log/Log.h"
#include "Engine/UI/Button.h"

namespace Velmora::UI {

void IRewardedVideoButtonBuilder::BuildInto(Engine::UI::RectTransform& parent, const std::string& placement,
                                            const std::string& caption, std::function<void()> onWatched) {
    if (s_Builder) {
        s_Builder->Build(parent, placement, caption, std::move(onWatched));
        return;
    }
    // On this path onWatched is dropped: the button cannot be pressed and no reward can follow
    // from it.
    Engine::Log::Info("[RewardedVideo] no rewarded-ad button to offer " + placement + " with");
    auto* rt = ViewKit::Fill("RewardedVideoButton", &parent);
    Engine::UI::Button* button = ViewKit::PillButton(rt, caption, Graphics::Palette::BUTTON_BLUE, 44);
    button->SetInteractable(false);
}

} // namespace Velmora::UI
