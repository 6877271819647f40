#include "Code/Startup/VLApplication.h"

#include <memory>

#include "Engine/Backend/FrameLoop.h"

#include <stdexcept>

#include "Code/Audio/AudioCueProvider.h"
#include "Code/Audio/MusicCue.h"
#include "Code/Audio/SFXCue.h"
#include "Code/Build/BuildSettings.h"
#include "Code/Build/RuntimeSettings.h"
#include "Code/Config/ConfigException.h"
#include "Code/Config/ConfigSource.h"
#include "Code/Config/ProductResolver.h"
#include "Code/Data/DataSource.h"
#include "Code/Data/DateTimeProvider.h"
#include "Code/Data/Progression/ProgressionTags.h"
#include "Code/Data/ProgressionData.h"
#include "Code/Startup/ICampaignLifecycle.h"
#include "Code/Startup/IGameSessionStarter.h"
#include "Code/Startup/IOnboarding.h"
#include "Code/Startup/IPlatformServicesStarter.h"
#include "Code/Startup/IQuickPlayStartup.h"
#include "Code/Startup/IStartupScreens.h"
#include "Code/Promotions/PromotionManager.h"
#include "Code/Utility/NetworkUtility.h"
#include "Code/Core/VLVariables.h"
#include "Engine/Assets/AssetRoot.h"
#include "Engine/Backend/Application.h"
#include "Engine/Core/Scene.h"
#include "Engine/Log/Log.h"
#include "Engine/Platform/AppInfo.h"
#include "Engine/Time/Time.h"

namespace Velmora {
namespace {

using ViewHandle = IStartupScreens::ViewHandle;
using Data::Progression::ProgressionTagStatus;

constexpr float LAUNCH_FADE_DURATION = 0.7f;
constexpr float HUB_FADE_IN_DURATION = 0.25f;

// The whole text of a packaged file, or the set-up error naming the file and why it cannot be read.
std::string ReadPackaged(const std::string& path) {
    std::string why;
    auto text = Engine::AssetRoot::ReadText(path, &why);
    if (!text) throw Config::ConfigException("failed to read the packaged file '" + path + "': " + why);
    return *text;
}

bool Exists(const ViewHandle& view) { return view.Get() != nullptr; }

template <class Tag>
bool Reached() {
    return Data::ProgressionData::FetchProgressionTagStatus<Tag>() == ProgressionTagStatus::Reached;
}
template <class Tag>
void SetReached() {
    Data::ProgressionData::SetProgressionTagStatus<Tag>(ProgressionTagStatus::Reached);
}
// The waits below are named locals: a wait object built as a temporary inside the co_await expression is
// destroyed twice by the compiler we build with (GCC 12).

} // namespace

VLApplication::VLApplication() = default;
VLApplication::~VLApplication() = default;

VLApplication& VLApplication::Find() {
    auto* app = Engine::SceneManager::FindComponent<VLApplication>(true);
    if (!app) throw std::runtime_error("failed to resolve VLApplication as no instance was found within the scene");
    return *app;
}

VLApplication::PromotionManagerType* VLApplication::PromotionManager() { return Find().m_PromotionManager.get(); }
Config::ConfigSource* VLApplication::ConfigSource() { return Find().m_ConfigSource.get(); }

void VLApplication::OnCreate() {
    Engine::Time::SetTargetFrameRate(VLVariables::TARGET_FRAMERATE);
}

void VLApplication::OnStart() { StartCoroutine(Startup()); }

Engine::Coroutine VLApplication::Startup() {
    const Engine::CoroutineHandle sequence = StartCoroutine(StartupSequence());
    co_await sequence;
    if (m_Initialised) co_return;
    ReportStartupFailure(sequence.Failed() ? sequence.State()->error : m_FailureReason);
}

void VLApplication::ReportStartupFailure(const std::string& reason) {
    // Nothing is retried. A headless run has nobody to look at a screen, so it ends with a failure status
    // instead of idling.
    const bool headless = Engine::Application::IsHeadless();
    Engine::Log::Error("[VLApplication] start-up stopped at step " + std::to_string(m_Step) + " (" + m_StepName +
                       "): " + reason + (headless ? "; the headless run ends" : ""));
    if (headless) {
        Engine::AppInfo::RequestQuit(Engine::Application::EXIT_FAILED);
        return;
    }
    // In a window the launch screen says why, with a way to quit; however the window ends, the run failed.
    Engine::AppInfo::SetExitStatus(Engine::Application::EXIT_FAILED);
    IStartupScreens::Current().ShowStartupFailure(m_LaunchView, reason);
}

void VLApplication::OnFocus(bool focused) {
    // During the start-up the campaigns are not loaded yet; losing focus never matters.
    if (!focused || !m_Initialised) return;
    StartCoroutine(ICampaignLifecycle::Current().DeactivateInactiveCampaigns());
}

void VLApplication::BeginStep(int step, const char* what) {
    m_Step = step;
    m_StepName = what;
    Engine::Log::Info("[VLApplication] step " + std::to_string(step) + ": " + what);
}

bool VLApplication::Failed(const Engine::CoroutineHandle& handle, const char* what) {
    if (!handle.Failed()) return false;
    m_FailureReason = std::string(what) + " ended with an error: " + handle.State()->error;
    return true;
}

Engine::Coroutine VLApplication::StartupSequence() {
    // 1. Packaged files and the launch view, held until it is closed behind the fade.
    BeginStep(1, "launch view");
    if (!Engine::AssetRoot::HasRoot() && !Engine::AssetRoot::FindDefault())
        throw std::runtime_error("failed to find the packaged files of the application");
    ViewHandle launchView = IStartupScreens::Current().OpenLaunchView();
    m_LaunchView = launchView;
    co_await Engine::EndOfFrame{};

    // Steps 2 to 7 only load behind the launch view: their frames are not held to the frame rate.
    auto loading = std::make_unique<Engine::FrameLoop::UnpacedScope>();

    // 2. The product catalogue.
    BeginStep(2, "product catalogue");
    Config::ProductResolver::LoadAllProducts(ReadPackaged(std::string(Config::ProductResolver::FILE_PATH)));

    // 3. The configuration files.
    BeginStep(3, "configuration source");
    m_ConfigSource = std::make_unique<Config::ConfigSource>([] { return Data::DateTimeProvider::Now(); });
    m_ConfigSource->LoadAllConfigurations(ReadPackaged);
    co_await Engine::NextFrame{};

    // 4. Every player data source, initialised and then loaded in registry order.
    BeginStep(4, "data sources");
    // The data sources read the game clock, whose developer offset follows the build settings.
    Build::BuildSettings::Instance();
    {
        auto load = StartCoroutine(Data::DataSourceHandler::Load(m_ConfigSource.get()));
        co_await load;
        if (Failed(load, "DataSourceHandler.Load")) co_return;
    }

    // 5. Promotion manager, game session, logo jingle (not awaited), campaigns.
    BeginStep(5, "promotions, game session, logo jingle, campaigns");
    m_PromotionManager = Data::Promotions::PromotionManager::Create(*m_ConfigSource);
    IGameSessionStarter::Current().Initialise(m_PromotionManager.get());
    Audio::AudioCueProvider::FetchCue<Audio::SFXCue>("SFX (Logo Jingle)").Invoke();
    {
        auto campaigns = StartCoroutine(ICampaignLifecycle::Current().Initialise(*this, *m_ConfigSource));
        co_await campaigns;
        if (Failed(campaigns, "GameplayCampaignHandler.Initialise")) co_return;
    }

    // 6. Every view template instantiated once while the launch view stays on screen.
    BeginStep(6, "preload views");
    co_await IStartupScreens::Current().PreloadViews();

    // 7. The internet probe; the platform services only when it answered.
    BeginStep(7, "internet probe");
    if (NetworkUtility::CheckInternetConnection()) {
        Engine::Log::Info("[VLApplication] online: initialising the platform services");
        auto services = StartCoroutine(IPlatformServicesStarter::Current().Initialise(*m_ConfigSource));
        co_await services;
        if (Failed(services, "ServicesHandler.Initialize")) co_return;
    } else {
        Engine::Log::Info("[VLApplication] offline: no platform service starts in this run");
    }

    loading.reset();

    // A level carried in from the level editor is played at once: no gate, landing, hub or onboarding.
    IQuickPlayStartup* quickPlay = IQuickPlayStartup::Current();
    if (quickPlay && !quickPlay->Pending()) quickPlay = nullptr;

    // 8. The privacy gate, until it has been accepted once.
    BeginStep(8, "privacy gate");
    if (!quickPlay && !Reached<Data::Progression::PrivacyPolicyAccepted>()) {
        PrivacyGateViewModel model{Build::RuntimeSettings::TermsOfUseUrl(), Build::RuntimeSettings::PrivacyPolicyUrl()};
        ViewHandle gate = IStartupScreens::Current().OpenPrivacyGate(model);
        if (gate.WasSet()) {
            Engine::WaitWhile gateOpen{[gate] { return Exists(gate); }};
            co_await gateOpen;
            SetReached<Data::Progression::PrivacyPolicyAccepted>();
        } else {
            // Nobody was shown the policy, so it is not recorded as accepted: the gate comes at a later start.
            Engine::Log::Info("[VLApplication] the privacy policy stays unaccepted until a gate is shown");
        }
    }

    // 9. The launch view closes while the fade holds the screen black; the lightening is not awaited.
    BeginStep(9, "close launch view");
    IStartupScreens::Current().FadeInOut([launchView] { IStartupScreens::Current().CloseView(launchView); }, LAUNCH_FADE_DURATION);
    Engine::WaitWhile launchViewOpen{[launchView] { return Exists(launchView); }};
    co_await launchViewOpen;

    // 10. Hub music and the landing screen, until the player leaves it.
    BeginStep(10, "landing screen");
    if (!quickPlay) {
        Audio::AudioCueProvider::FetchCue<Audio::MusicCueHub>().Invoke();
        ViewHandle landing = IStartupScreens::Current().OpenLandingScreen();
        Engine::WaitWhile landingOpen{[landing] { return Exists(landing); }};
        co_await landingOpen;
    }

    // 11. First launch: install event and onboarding; otherwise the hub.
    BeginStep(11, "first launch or hub");
    if (quickPlay && quickPlay->Begin(m_PromotionManager.get())) {
        Engine::Log::Info("[VLApplication] quick play: the level starts in place of the hub");
    } else if (!quickPlay && !Reached<Data::Progression::FirstLaunch>()) {
        IPlatformServicesStarter::Current().LogInstallEvent();
        // The tag is set right after the onboarding begins, so a run stopped during it opens the hub next time.
        IOnboarding::Current().Begin();
        SetReached<Data::Progression::FirstLaunch>();
    } else {
        IStartupScreens::Current().OpenHub(m_PromotionManager.get(), HUB_FADE_IN_DURATION);
    }

    // 12. The data tick, endless, not awaited.
    BeginStep(12, "data tick");
    StartCoroutine(Data::DataSourceHandler::Tick());
    m_Initialised = true;
    Engine::Log::Info("[VLApplication] start-up complete; data tick started");
}

} // namespace Velmora
