/*
 * Takes a rewarded video from the press to the payout. A press opens an exchange by setting
 * m_Pending and requests a load; OnAdLoaded then asks for the show, and OnAdShowComplete pays out
 * if the video was watched to its end. Failures and completions clear m_Pending again.
 * SetRenderState changes the look, the stored state and the button together, and the stored state
 * also decides whether a press counts.
 */
#include "Code/UI/Elements/RewardedAdButton.h"

#include "Code/Build/BuildSettings.h"
#include "Code/Service/Ads/AdsService.h"
#include "Code/Service/Analytics/AnalyticsEvents/AdImpressionCompletedEvent.h"
#include "Code/Service/Analytics/AnalyticsEvents/AdImpressionStartedEvent.h"
#include "Code/Service/Analytics/AnalyticsManager.h"
#include "Code/UI/Views/ErrorView.h"
#include "Code/UI/Views/FadeableTextPopupView.h"
#include "Code/Utility/NetworkUtility.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Log/Log.h"

namespace Velmora::UI::Elements {

namespace {
const char* StateName(RewardedAdButton::RenderState state) {
    switch (state) {
    case RewardedAdButton::RenderState::Default: return "Default";
    case RewardedAdButton::RenderState::Loading: return "Loading";
    case RewardedAdButton::RenderState::Unavailable: return "Unavailable";
    case RewardedAdButton::RenderState::Claimed: return "Claimed";
    }
    // Reached only by a value outside the four enumerators, which a cast can produce.
    return "Default";
}
} // namespace

const std::string& RewardedAdButton::Placement() const {
    return Services::AdsService::RunningOnIOS() ? m_PlacementIOS : m_PlacementAndroid;
}

// Set up on its first frame, when the template's placements and looks are in place.
void RewardedAdButton::OnStart() {
    if (m_Started) return;
    // Set before the checks below, so a set-up that ends early is not run again.
    m_Started = true;
    // Both placements are required on either platform, although Placement() returns only one of
    // them.
    if (m_PlacementIOS.empty() || m_PlacementAndroid.empty()) {
        SetRenderState(RenderState::Unavailable, false);
        return;
    }
    auto* button = Owner().GetComponent<Engine::UI::Button>();
    if (!button) {
        Engine::Log::Error("failed to resovled expected Button component reference");
        return;
    }
    // Stored before the state is set below, since SetRenderState reaches the button through this
    // handle.
    m_Button.Reset(button);
    button->onClick.AddKeyed(this, [this] { UIEvent_OnButtonPressed(); });
    if (Services::AdsService::InitializedSuccessfully()) SetRenderState(RenderState::Default, true);
    else SetRenderState(RenderState::Unavailable, false);
}

// The enum value is the index into m_RenderStates: Claimed (3) activates the fourth look and
// deactivates the other three. Looks with an empty handle are skipped, and so is the button until
// OnStart has found it.
void RewardedAdButton::SetRenderState(RenderState target, bool interactable) {
    Engine::Log::Info(std::string("RewardedAdButton.SetRenderState(") + StateName(target) + ")");
    m_RenderStateCurrent = target;
    for (size_t i = 0; i < m_RenderStates.size(); ++i)
        if (auto* look = m_RenderStates[i].Get()) look->SetActive(static_cast<int>(i) == static_cast<int>(target));
    if (auto* button = m_Button.Get()) button->SetInteractable(interactable);
}

void RewardedAdButton::UIEvent_OnButtonPressed() {
    // Both tests matter: once the video has loaded the look is back to Default, and only m_Pending
    // still blocks a press while it is showing.
    if (Loading() || m_Pending) return;
    if (m_RenderStateCurrent == RenderState::Unavailable || m_RenderStateCurrent == RenderState::Claimed) return;
    if (!NetworkUtility::CheckInternetConnection()) {
        FadeableTextPopupView::Create(MESSAGE_UNAVAILABLE, MESSAGE_DELAY);
        SetRenderState(RenderState::Unavailable, false);
        return;
    }
    // Set before LoadAd, because OnAdLoaded drops a load that arrives while no exchange is
    // pending.
    m_Pending = true;
    // The button stays interactable while loading; the guard at the top of this method is what
    // stops a second request.
    SetRenderState(RenderState::Loading, true);
    Services::AdsService::LoadAd(Placement(), Engine::Handle<Engine::IAdsLoadListener>(this));
}

void RewardedAdButton::OnAdLoaded(const std::string&) {
    if (!m_Pending) return;
    SetRenderState(RenderState::Default, true);
    Services::AdsService::ShowAd(Placement(), Engine::Handle<Engine::IAdsShowListener>(this));
}

// Development builds show the error name and the service's message, while other builds show only
// the short player text.
void RewardedAdButton::ShowFailure(const std::string& title, const std::string& message, const char* playerMessage) {
    if (Build::BuildSettings::DevelopmentBuild()) ErrorView::Create("Error: " + title, message);
    else FadeableTextPopupView::Create(playerMessage, MESSAGE_DELAY);
}

// Ends the exchange and leaves the button Unavailable, a state in which presses are ignored.
// OnAdShowFailure does the same with its own player text.
void RewardedAdButton::OnAdFailedToLoad(const std::string& placement, Engine::AdsLoadError error, const std::string& message) {
    m_Pending = false;
    Engine::Log::Error(std::string(LOG_TAG) + " failed to load " + placement + " [error: " + Engine::AdsLoadErrorName(error) +
                       ", message: " + message + "]");
    ShowFailure(Engine::AdsLoadErrorName(error), message, MESSAGE_UNAVAILABLE);
    SetRenderState(RenderState::Unavailable, false);
}

void RewardedAdButton::OnAdShowFailure(const std::string&, Engine::AdsShowError error, const std::string& message) {
    m_Pending = false;
    Engine::Log::Info(std::string(LOG_TAG) + " failure: [error: " + Engine::AdsShowErrorName(error) + ", message: " + message + "]");
    ShowFailure(Engine::AdsShowErrorName(error), message, MESSAGE_FAILED);
    SetRenderState(RenderState::Unavailable, false);
}

// Only logs the impression; m_Pending stays set until the show completes or fails.
void RewardedAdButton::OnAdShowStart(const std::string& placement) {
    Services::AnalyticsManager::LogEvent<Services::AdImpressionStartedEvent>(
        Services::AdImpressionStartedEventModel(placement, Services::AdFormat::rewarded));
}

void RewardedAdButton::OnAdShowComplete(const std::string& placement, Engine::AdsShowCompletionState state) {
    if (!m_Pending) {
        Engine::Log::Info(std::string(LOG_TAG) + " a completion without a video showing is ignored");
        return;
    }
    // Every outcome ends the exchange; a video not watched to its end leaves the button ready again.
    m_Pending = false;
    // A skipped video pays nothing and logs no completed impression. The look is still the Default
    // set by OnAdLoaded, so the button can be pressed again.
    if (state != Engine::AdsShowCompletionState::Completed) return;
    Services::AnalyticsManager::LogEvent<Services::AdImpressionCompletedEvent>(
        Services::AdImpressionCompletedEventModel(placement, Services::AdFormat::rewarded));
    // The screen's callback runs first, then the event. Claimed is set last, so it replaces any
    // state that either of them has set on this button.
    if (m_OnWatched) m_OnWatched();
    OnAdvertisementWatched.Raise();
    SetRenderState(RenderState::Claimed, false);
}

} // namespace Velmora::UI::Elements
