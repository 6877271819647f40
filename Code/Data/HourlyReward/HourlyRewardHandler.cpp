#include "Code/Data/HourlyReward/HourlyRewardHandler.h"

#include <stdexcept>

#include "Code/Data/BalanceData.h"
#include "Code/Data/DataClock.h"
#include "Code/Data/HourlyReward/IHourlyRewardIntroduction.h"
#include "Code/Data/ProgressionData.h"
#include "Code/Data/SavedValues.h"
#include "Code/Settlement/SettlementQueue.h"
#include "Engine/Log/Log.h"
#include "Engine/Platform/Prefs.h"

namespace Velmora::Data {

using Engine::TimeSpan;

namespace {
const TimeSpan ONE_HOUR(1, 0, 0);
}

HourlyRewardHandler::~HourlyRewardHandler() { Settlement::SettlementQueue::OnHubViewCreated.RemoveAll(this); }

void HourlyRewardHandler::Initialise() {
    m_ClaimAvailableTime = DataClock::Now() + ONE_HOUR;
    m_Config = Configuration::HourlyRewardConfig::LoadAsset();
    if (!m_Config)
        throw std::runtime_error("[HourlyReward] failed to resolve expected HourlyRewardConfig asset reference at: "
                                 "'Resources/Configuration/[config] HourlyReward'");
    // A repeated initialisation must not leave two checks subscribed: remove before adding. The check
    // stays until the introduction has been seen: one that was cut short (its claim time saved, the tag not
    // yet reached) is offered again on the next hub.
    Settlement::SettlementQueue::OnHubViewCreated.RemoveAll(this);
    Settlement::SettlementQueue::OnHubViewCreated.AddKeyed(this, [this](Engine::Handle<Engine::SceneObject>) { OnHubViewCreated(); });
}

void HourlyRewardHandler::OnHubViewCreated() {
    using Progression::HourlyRewardIntroduced;
    using Progression::ProgressionTagStatus;
    if (ProgressionData::FetchProgressionTagStatus<HourlyRewardIntroduced>() == ProgressionTagStatus::Reached) {
        Settlement::SettlementQueue::OnHubViewCreated.RemoveAll(this);
        return;
    }
    if (!FeatureAvailable()) return;
    Engine::Log::Info("[HourlyReward] feature became available, starting timer");
    // The introduction walks the player through a claim, so the reward is claimable when it starts. A
    // saved claim time that lies ahead records a claim already made (in an introduction that did not get
    // to its end): it is kept, and the introduction goes on without a second claim.
    const auto saved = Engine::DateTime::TryParse(Engine::Prefs::GetString(SAVE_ID_CLAIM_AVAILABLE, ""));
    if (saved && *saved > DataClock::Now()) {
        m_ClaimAvailableTime = *saved;
    } else {
        m_ClaimAvailableTime = DataClock::Now();
        DataSourceHandler::Save(*this);
    }
    Settlement::SettlementQueue::Schedule(IHourlyRewardIntroduction::Current().Create([this] {
        ProgressionData::SetProgressionTagStatus<HourlyRewardIntroduced>(ProgressionTagStatus::Reached);
        Settlement::SettlementQueue::OnHubViewCreated.RemoveAll(this);
    }));
}

Engine::Coroutine HourlyRewardHandler::Load(const Config::ConfigSource*) {
    if (!FeatureAvailable() || !Engine::Prefs::HasKey(SAVE_ID_CLAIM_AVAILABLE)) co_return;
    m_ClaimAvailableTime = DataClock::Now() + ONE_HOUR;
    const std::string text = Engine::Prefs::GetString(SAVE_ID_CLAIM_AVAILABLE, "");
    if (const auto saved = Engine::DateTime::TryParse(text))
        m_ClaimAvailableTime = *saved;
    else
        Engine::Log::Error("[HourlyReward] failed to parse the saved claim availability '" + text +
                           "'; claim availability is set to one hour from now");
}

void HourlyRewardHandler::Save() {
    const std::string text = m_ClaimAvailableTime.ToString();
    Engine::Log::Info("[HourlyReward] Save(next: " + text + ")");
    Engine::Prefs::SetString(SAVE_ID_CLAIM_AVAILABLE, text);
}

TimeSpan HourlyRewardHandler::ClaimTimeRemaining() const { return m_ClaimAvailableTime - DataClock::Now(); }

bool HourlyRewardHandler::FeatureAvailable() {
    return ProgressionData::FetchFunctionalityConditionStatus<Progression::HourlyRewardFunctionalityUnlock>();
}

bool HourlyRewardHandler::Claimable() const { return FeatureAvailable() && DataClock::Now() >= m_ClaimAvailableTime; }

int HourlyRewardHandler::CoinPayout() const {
    return m_Config ? m_Config->CoinPayout() : Configuration::HourlyRewardConfig::PAYOUT_ERROR;
}

void HourlyRewardHandler::Claim(bool doublePayout) {
    if (!Claimable()) {
        Engine::Log::Error("[HourlyReward] payout not claimable");
        return;
    }
    const int coins = CoinPayout();
    BalanceData::DepositCoins(PAYOUT_CONTEXT, doublePayout ? SavedValues::ClampedSum(coins, coins) : coins);
    m_ClaimAvailableTime = DataClock::Now() + ONE_HOUR;
    DataSourceHandler::Save(*this);
}

} // namespace Velmora::Data
