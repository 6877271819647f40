#include "Code/App/DataSetup.h"

#include "Code/App/EngineAudioOutput.h"
#include "Code/Audio/AudioCueProvider.h"
#include "Code/Audio/MusicCue.h"
#include "Code/Audio/SFXCue.h"
#include "Code/Data/AnalyticsSeam.h"
#include "Code/Data/DataClock.h"
#include "Code/Data/DateTimeProvider.h"
#include "Code/Data/Progression/ProgressionTags.h"
#include "Code/Data/ProgressionData.h"
#include "Code/Promotions/PromotionManager.h"
#include "Code/Seams/StartupSeams.h"
#include "Code/Service/Analytics/AnalyticsEvents/BalanceDepositEvent.h"
#include "Code/Service/Analytics/AnalyticsEvents/BalanceWithdrawEvent.h"
#include "Code/Service/Analytics/AnalyticsEvents/ConsumableConsumedEvent.h"
#include "Code/Service/Analytics/AnalyticsEvents/ConsumableRecievedEvent.h"
#include "Code/Service/Analytics/AnalyticsManager.h"
#include "Engine/Log/Log.h"

namespace Velmora {
namespace {
using Data::Progression::ProgressionTagStatus;

int Narrow(std::int64_t v) {
    return static_cast<int>(std::clamp<std::int64_t>(v, INT32_MIN, INT32_MAX));
}

void LogDataEvent(const Data::AnalyticsSeamEvent& e) {
    using namespace Services;
    if (e.Name == "BalanceDepositEvent")
        AnalyticsManager::LogEvent<BalanceDepositEvent>(BalanceDepositEventModel(Narrow(e.Amount), Narrow(e.Total), e.Source));
    else if (e.Name == "BalanceWithdrawEvent")
        AnalyticsManager::LogEvent<BalanceWithdrawEvent>(BalanceWithdrawEventModel(Narrow(e.Amount), Narrow(e.Total), e.Source));
    else if (e.Name == "ConsumableRecievedEvent")
        AnalyticsManager::LogEvent<ConsumableRecievedEvent>(
            ConsumableRecievedEventModel(Narrow(e.Amount), Narrow(e.Total), e.Source, e.Type));
    else if (e.Name == "ConsumableConsumedEvent")
        AnalyticsManager::LogEvent<ConsumableConsumedEvent>(
            ConsumableConsumedEventModel(Narrow(e.Amount), Narrow(e.Total), e.Source, e.Type));
    else Engine::Log::Warning("[Analytics] no event named " + e.Name);
}
} // namespace

void RegisterDataServices() {
    using Seams::StartupSeams;
    Data::DataClock::SetSource([] { return Data::DateTimeProvider::Now(); });
    Data::AnalyticsSeam::SetHook(&LogDataEvent);
    Audio::AudioOutput::SetCurrent(std::make_shared<EngineAudioOutput>());

    StartupSeams::IsPrivacyPolicyAccepted = [] {
        return Data::ProgressionData::FetchProgressionTagStatus<Data::Progression::PrivacyPolicyAccepted>() ==
               ProgressionTagStatus::Reached;
    };
    StartupSeams::SetPrivacyPolicyAccepted = [] {
        Data::ProgressionData::SetProgressionTagStatus<Data::Progression::PrivacyPolicyAccepted>(ProgressionTagStatus::Reached);
    };
    StartupSeams::IsFirstLaunchDone = [] {
        return Data::ProgressionData::FetchProgressionTagStatus<Data::Progression::FirstLaunch>() ==
               ProgressionTagStatus::Reached;
    };
    StartupSeams::SetFirstLaunchDone = [] {
        Data::ProgressionData::SetProgressionTagStatus<Data::Progression::FirstLaunch>(ProgressionTagStatus::Reached);
    };
    Data::Promotions::PromotionManager::InstallStartupSeam();
    StartupSeams::PlayLogoJingle = [] { Audio::AudioCueProvider::FetchCue<Audio::SFXCue>("SFX (Logo Jingle)").Invoke(); };
    StartupSeams::PlayHubMusic = [] { Audio::AudioCueProvider::FetchCue<Audio::MusicCueHub>().Invoke(); };
}

} // namespace Velmora
