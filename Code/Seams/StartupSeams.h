#pragma once
#include <functional>
#include <memory>
#include <string>

#include "Engine/Core/Object.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Routines/Coroutine.h"

namespace Velmora {
class VLApplication;
namespace Data {
class ConfigSource;
}

namespace Seams {

// Stand-in for the promotion manager's type until it exists. The start-up only stores the manager and
// hands it on; when the real class lands, it derives from this (or this alias changes in one place).
class PromotionManagerHandle {
public:
    virtual ~PromotionManagerHandle() = default;
};
using PromotionManagerType = PromotionManagerHandle;

// The links the privacy gate offers.
struct PrivacyGateViewModel {
    std::string TermsOfUseURL;
    std::string PrivacyPolicyURL;
};

// The calls of the start-up sequence into subsystems that are built elsewhere: one hook per call, each in
// one place, filled by the subsystem that provides it (for example when it registers its templates). Every
// hook defaults to an honest stand-in that logs at information level what is not there yet and lets the
// sequence go on, so the start-up always reaches its end. A view hook returns the view's scene object; an
// empty handle means no view was opened (the start-up then does not wait for it).
struct StartupSeams {
    using ViewHandle = Engine::Handle<Engine::SceneObject>;

    // UIViewController.CreateView<LaunchView>(); held until the launch view is closed behind the fade.
    static inline std::function<ViewHandle()> OpenLaunchView;
    // UIView.Close() of a view opened through these hooks.
    static inline std::function<void(ViewHandle)> CloseView;
    // UIViewController.PreloadViews(): every view template instantiated once and destroyed again.
    static inline std::function<Engine::Coroutine()> PreloadViews;
    // FadeView.FadeInOut(onObscured, duration): runs without blocking the caller; calls onObscured while the
    // screen is black.
    static inline std::function<void(std::function<void()> onObscured, float duration)> FadeInOut;
    // UIViewController.CreateView<PrivacyGateView>(model).
    static inline std::function<ViewHandle(const PrivacyGateViewModel&)> OpenPrivacyGate;
    // UIViewController.CreateView<LandingScreenView>().
    static inline std::function<ViewHandle()> OpenLandingScreen;
    // UIViewController.CreateView<HubView>({no results, promotions}) and its animator's FadeIn(duration).
    static inline std::function<ViewHandle(PromotionManagerType* promotions, float fadeIn)> OpenHub;

    // new PromotionManager(config.GetConfig<PromotionsConfig>(), FetchDataSource<PromotionsData>()).
    static inline std::function<std::shared_ptr<PromotionManagerType>(const Data::ConfigSource&)> CreatePromotionManager;
    // GameSessionHandler.Initialize(promotions).
    static inline std::function<void(PromotionManagerType* promotions)> InitialiseGameSession;

    // Audio cues: the logo jingle (not awaited) and the hub music.
    static inline std::function<void()> PlayLogoJingle;
    static inline std::function<void()> PlayHubMusic;

    // GameplayCampaignHandler.Initialise(application, config) and DeactivateInactiveCampaigns().
    static inline std::function<Engine::Coroutine(VLApplication&, const Data::ConfigSource&)> InitialiseCampaigns;
    static inline std::function<Engine::Coroutine()> DeactivateInactiveCampaigns;

    // ServicesHandler.Instance.Initialize(config): only after a successful internet probe.
    static inline std::function<Engine::Coroutine(const Data::ConfigSource&)> InitialiseServices;

    // ProgressionData tags PrivacyPolicyAccepted and FirstLaunch: read, and set to Reached (saved at once).
    static inline std::function<bool()> IsPrivacyPolicyAccepted;
    static inline std::function<void()> SetPrivacyPolicyAccepted;
    static inline std::function<bool()> IsFirstLaunchDone;
    static inline std::function<void()> SetFirstLaunchDone;

    // AnalyticsManager.LogEvent<ApplicationInstallEvent>().
    static inline std::function<void()> LogInstallEvent;
    // Routine.Create<UserOboardingRoutine>()->Begin(), not awaited.
    static inline std::function<void()> BeginOnboarding;

    // Puts every hook back to its stand-in (done once before first use, and by tests).
    static void ResetToDefaults();
    // Fills only the hooks that are empty with their stand-ins.
    static void FillMissingWithDefaults();
};

// The saved keys of the two progression tags the start-up reads, as the progression data source keeps
// them: the tag's status name ("Reached" / "Unreached") under its identifier, read only once the
// progression has been saved (its level index key exists).
struct ProgressionTagKeys {
    static constexpr const char* LEVEL_INDEX = "VLData_LvlIndex";
    static constexpr const char* PRIVACY_POLICY_ACCEPTED = "PTAG_PrivacyPolicyAccepted";
    static constexpr const char* FIRST_LAUNCH = "PTAG_FirstLaunch";
    static bool IsReached(const char* identifier);
    static void SetReached(const char* identifier);
};

} // namespace Seams
} // namespace Velmora
