#pragma once
#include <memory>

#include "Code/Data/DataSource.h"
#include "Code/Data/HourlyReward/HourlyRewardConfig.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Time/DateTime.h"
#include "Engine/Time/TimeSpan.h"

namespace Velmora::Data {

// The coin gift claimable from the hub once an hour from main level 5 on, optionally doubled. Keeps the
// earliest time of the next claim (saved; its presence marks the feature as started) and starts the
// feature on the first hub after the level gate opens: claimable at once, with the hub's introduction.
class HourlyRewardHandler : public DataSource, public IInitialisable, public ISaveable, public ILoadable {
public:
    static constexpr const char* SAVE_ID_CLAIM_AVAILABLE = "VLData_HourlyClaim_Available";
    // The analytics source of the deposit.
    static constexpr const char* PAYOUT_CONTEXT = "hourly reward";

    ~HourlyRewardHandler() override;

    // Claim time one hour from now; loads the configuration asset (throws when missing); subscribes the
    // feature check to the hub's creation event (replacing an earlier subscription). On each hub until the
    // introduction has been seen, the check makes the reward claimable and schedules the introduction.
    void Initialise() override;
    Engine::Coroutine Load(const Velmora::Config::ConfigSource* configSource) override;
    void Save() override;

    const Configuration::HourlyRewardConfig* Config() const { return m_Config.get(); }
    Engine::DateTime ClaimAvailableTime() const { return m_ClaimAvailableTime; }
    // Negative once claimable.
    Engine::TimeSpan ClaimTimeRemaining() const;
    static bool FeatureAvailable();
    bool Claimable() const;
    // Pays the coins of the player's level (twice with doublePayout) and restarts the hour from now;
    // refused with an error log when not claimable.
    void Claim(bool doublePayout);
    int CoinPayout() const;

private:
    void OnHubViewCreated();

    std::shared_ptr<Configuration::HourlyRewardConfig> m_Config;
    Engine::DateTime m_ClaimAvailableTime;
};

} // namespace Velmora::Data
