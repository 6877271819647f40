#pragma once
#include <array>
#include <functional>
#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Object.h"
#include "Engine/Platform/Services/IAdsLoadListener.h"
#include "Engine/Platform/Services/IAdsShowListener.h"
#include "Engine/UI/Button.h"

namespace Velmora::UI::Elements {

// The button that offers something for watching a rewarded video. It owns the whole exchange with the ad
// service: checks the connection, loads the video, shows it once loaded, logs the impressions, and tells
// its screen (OnWatched) when the video was watched to its end. Four looks: ready, loading, unavailable,
// claimed. One exchange at a time: from the press that requests a video until its outcome (completed,
// skipped, a load or show failure) further presses are ignored, and a completion that arrives while no
// exchange is pending (a repeated callback) pays nothing.
class RewardedAdButton : public Engine::Component, public Engine::IAdsLoadListener, public Engine::IAdsShowListener {
public:
    enum class RenderState { Default = 0, Loading = 1, Unavailable = 2, Claimed = 3 };
    static constexpr const char* MESSAGE_UNAVAILABLE = "Ad unavailable, please try again later";
    static constexpr const char* MESSAGE_FAILED = "Something went wrong. Please try again later";
    static constexpr float MESSAGE_DELAY = 1.0f;
    static constexpr const char* LOG_TAG = "[Ads]";

    std::string m_PlacementIOS;
    std::string m_PlacementAndroid;
    // The template's action after a completed video (after OnWatched).
    Engine::Event<> OnAdvertisementWatched;
    // The four looks, in the order Default, Loading, Unavailable, Claimed.
    std::array<Engine::Handle<Engine::SceneObject>, 4> m_RenderStates;

    std::function<void()>& OnWatched() { return m_OnWatched; }
    void SetOnWatched(std::function<void()> onWatched) { m_OnWatched = std::move(onWatched); }
    bool Loading() const { return m_RenderStateCurrent == RenderState::Loading; }
    bool Pending() const { return m_Pending; }
    RenderState CurrentRenderState() const { return m_RenderStateCurrent; }
    // The placement every request uses: the iPhone one on that platform, the other everywhere else.
    const std::string& Placement() const;

    void UIEvent_OnButtonPressed();
    void SetRenderState(RenderState target, bool interactable);

    void OnAdLoaded(const std::string& placement) override;
    void OnAdFailedToLoad(const std::string& placement, Engine::AdsLoadError error, const std::string& message) override;
    void OnAdShowFailure(const std::string& placement, Engine::AdsShowError error, const std::string& message) override;
    void OnAdShowStart(const std::string& placement) override;
    void OnAdShowClick(const std::string&) override {}
    void OnAdShowComplete(const std::string& placement, Engine::AdsShowCompletionState state) override;

protected:
    void OnStart() override;

private:
    void ShowFailure(const std::string& title, const std::string& message, const char* playerMessage);

    std::function<void()> m_OnWatched;
    Engine::Handle<Engine::UI::Button> m_Button;
    RenderState m_RenderStateCurrent = RenderState::Default;
    bool m_Started = false;
    bool m_Pending = false;
};

} // namespace Velmora::UI::Elements
