#pragma once
#include <memory>

#include "Code/Data/DailyLoginBonus/DailyLoginBonusConfig.h"
#include "Code/Data/DataSource.h"
#include "Code/Routine/Routine.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Time/DateTime.h"

namespace Velmora::Data {

// Counts the days on which the player opens the hub, once the player has reached main level 4: each
// hub view created at least 24 hours after the current day window began grants one day, moves the window
// to that day's midnight and schedules the daily login screen on the hub. A missed day does not break the
// count. Days are read from the data clock.
class DailyLoginBonusHandler : public DataSource, public ISaveable, public ILoadable, public IInitialisable {
public:
    static constexpr int GLOBAL_STREAK_LENGTH = 30;
    static constexpr const char* SAVE_ID_SESSION_ORIGIN = "VLData_DailyLoginBonus_SessionOrigin";
    static constexpr const char* SAVE_ID_GLOBAL_STREAK = "VLData_DailyLoginBonus_GlobalStreak";
    // The total streak of the counted day whose daily chest has not been paid yet (0: none), and of the
    // last day whose fixed chest was paid. A counted day's screen may never open (the hub closes first, the
    // process ends): the day stays unpaid and is offered again at the next hub.
    static constexpr const char* SAVE_ID_UNPAID_DAY = "VLData_DailyLoginBonus_UnpaidDay";
    static constexpr const char* SAVE_ID_FIXED_PAID_DAY = "VLData_DailyLoginBonus_FixedPaidDay";
    // The place of the day's screen (DailyLoginBonusProgressionRoutine) in the hub's settlement order.
    static constexpr int DAY_SETTLEMENT_PRIORITY = 5;

    ~DailyLoginBonusHandler() override;

    // Lists the day's routine at its place of the settlement order, loads the configuration asset (throws
    // when it is missing or a fixed payout lies past day 30) and subscribes the daily check to the hub's
    // creation event, replacing an earlier subscription.
    void Initialise() override;
    Engine::Coroutine Load(const Velmora::Config::ConfigSource* configSource) override;
    void Save() override;

    const Configuration::DailyLoginBonusConfig* Config() const { return m_Config.get(); }
    // Day 1..7 of the weekly chest cycle and day 1..30 of the 30-day cycle.
    int LocalStreak() const;
    int GlobalStreak() const;
    int TotalStreak() const { return m_TotalStreak; }
    // Stores max(value, 0); does not save.
    void SetTotalStreak(int value);
    Engine::DateTime SessionOrigin() const { return m_SessionOrigin; }
    // The developer menu moves the origin (not saved here).
    void SetSessionOrigin(Engine::DateTime origin) { m_SessionOrigin = origin; }

    // No origin saved yet and the feature gate holds.
    bool AwaitingFeatureAvailability() const;
    // Total 0, origin now, saved at once.
    void ActivateLoginBonus();
    // Total + 1, origin today's midnight, saved.
    void BeginNewStreakDay();
    // The daily check, run each time a hub view is created.
    void OnHubViewCreated(Engine::Handle<Engine::SceneObject> view);

    // Today's daily chest is still to be paid (the day was counted, its screen has not closed).
    bool DayUnpaid() const { return m_UnpaidDay > 0 && m_UnpaidDay == m_TotalStreak; }
    // Today's fixed chest (if today has one) was paid already.
    bool FixedPayoutPaid() const { return m_FixedPaidDay > 0 && m_FixedPaidDay == m_TotalStreak; }
    // Both saved at once.
    void MarkDayPaid();
    void MarkFixedPayoutPaid();

private:
    static bool FeatureUnlocked();

    std::shared_ptr<Configuration::DailyLoginBonusConfig> m_Config;
    void ScheduleScreen();

    int m_TotalStreak = 0;
    Engine::Handle<Routine> m_ScheduledScreen;
    int m_UnpaidDay = 0;
    int m_FixedPaidDay = 0;
    Engine::DateTime m_SessionOrigin;
};

} // namespace Velmora::Data
