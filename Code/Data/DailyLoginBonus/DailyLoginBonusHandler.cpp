/*
 * Counts login days and gets the matching reward screen shown on the hub. Initialise() loads the
 * rewards and subscribes to the creation of hub views; each such event then compares the clock
 * with the saved origin and either grants a day, offers an unpaid one again or does nothing.
 * Granting saves the new total and marks it unpaid before the screen is scheduled, so a day
 * survives when its screen does not. The paid marks hold total streak values, not flags, and count
 * only while they equal the current total.
 */
#include "Code/Data/DailyLoginBonus/DailyLoginBonusHandler.h"

#include <algorithm>
#include <stdexcept>

#include "Code/Data/DailyLoginBonus/DailyLoginBonusProgressionRoutine.h"
#include "Code/Data/DataClock.h"
#include "Code/Data/ProgressionData.h"
#include "Code/Data/SavedValues.h"
#include "Code/Settlement/SettlementQueue.h"
#include "Engine/Log/Log.h"
#include "Engine/Platform/Prefs.h"
#include "Engine/Text/TextFormat.h"

namespace Velmora::Data {

using Engine::TimeSpan;

// The subscribed callback captures this object, so it must be gone before the object is.
DailyLoginBonusHandler::~DailyLoginBonusHandler() { Settlement::SettlementQueue::OnHubViewCreated.RemoveAll(this); }

void DailyLoginBonusHandler::Initialise() {
    Settlement::SettlementQueue::ListType<DailyLoginBonusProgressionRoutine>(DAY_SETTLEMENT_PRIORITY);
    m_Config = Configuration::DailyLoginBonusConfig::LoadAsset();
    if (!m_Config)
        throw std::runtime_error("failed to resolve expected DailyLoginBonusConfig asset reference at: "
                                 "'Resources/Configuration/[config] DailyLoginBonus'");
    // Only the upper bound is tested here.
    for (const auto& payout : m_Config->FixedPayouts())
        if (payout.Day > GLOBAL_STREAK_LENGTH)
            throw std::runtime_error(Engine::TextFormat::Format("Global payout exceeds max day of: {0}", GLOBAL_STREAK_LENGTH));
    // Dropping the earlier subscription first keeps a second Initialise() from granting or
    // scheduling twice for one hub view.
    Settlement::SettlementQueue::OnHubViewCreated.RemoveAll(this);
    Settlement::SettlementQueue::OnHubViewCreated.AddKeyed(this, [this](Engine::Handle<Engine::SceneObject> view) { OnHubViewCreated(view); });
}

Engine::Coroutine DailyLoginBonusHandler::Load(const Config::ConfigSource*) {
    if (!Engine::Prefs::HasKey(SAVE_ID_SESSION_ORIGIN)) co_await Engine::NextFrame{};
    // Without a saved origin the window starts at today's midnight, in memory only; the key stays
    // absent until a save, which AwaitingFeatureAvailability() relies on.
    m_SessionOrigin = SavedValues::TryLoadDateTime(SAVE_ID_SESSION_ORIGIN).value_or(DataClock::Now().Date());
    // Negative stored values are raised to 0, which stands for no day counted.
    m_TotalStreak = std::max(Engine::Prefs::GetInt(SAVE_ID_GLOBAL_STREAK, 0), 0);
    m_UnpaidDay = std::max(Engine::Prefs::GetInt(SAVE_ID_UNPAID_DAY, 0), 0);
    m_FixedPaidDay = std::max(Engine::Prefs::GetInt(SAVE_ID_FIXED_PAID_DAY, 0), 0);
}

void DailyLoginBonusHandler::Save() {
    // Groups the four writes that follow, since origin, total and paid marks only make sense
    // together.
    Engine::Prefs::Transaction group;
    SavedValues::SaveDateTime(SAVE_ID_SESSION_ORIGIN, m_SessionOrigin);
    Engine::Prefs::SetInt(SAVE_ID_GLOBAL_STREAK, m_TotalStreak);
    Engine::Prefs::SetInt(SAVE_ID_UNPAID_DAY, m_UnpaidDay);
    Engine::Prefs::SetInt(SAVE_ID_FIXED_PAID_DAY, m_FixedPaidDay);
}

void DailyLoginBonusHandler::MarkDayPaid() {
    // DayUnpaid() requires a value above 0, so 0 matches no day.
    m_UnpaidDay = 0;
    DataSourceHandler::Save(*this);
}

void DailyLoginBonusHandler::MarkFixedPayoutPaid() {
    // Stores the current total, so the mark lapses by itself once the next day is counted.
    m_FixedPaidDay = m_TotalStreak;
    DataSourceHandler::Save(*this);
}

// Subtracting 1 before the remainder and adding it after gives 1 to 7 instead of 0 to 6: a total
// of 7 gives 7 and 8 gives 1. A total of 0 gives 0, as no day has been counted.
int DailyLoginBonusHandler::LocalStreak() const { return (m_TotalStreak - 1) % 7 + 1; }
int DailyLoginBonusHandler::GlobalStreak() const { return (m_TotalStreak - 1) % GLOBAL_STREAK_LENGTH + 1; }
void DailyLoginBonusHandler::SetTotalStreak(int value) { m_TotalStreak = std::max(value, 0); }

bool DailyLoginBonusHandler::FeatureUnlocked() {
    return ProgressionData::FetchFunctionalityConditionStatus<Progression::DailyLoginBonusFunctionalityUnlock>();
}

bool DailyLoginBonusHandler::AwaitingFeatureAvailability() const {
    // Save() writes this key, so the answer turns false after the first save.
    return !Engine::Prefs::HasKey(SAVE_ID_SESSION_ORIGIN) && FeatureUnlocked();
}

void DailyLoginBonusHandler::ActivateLoginBonus() {
    m_TotalStreak = 0;
    m_SessionOrigin = DataClock::Now();
    DataSourceHandler::Save(*this);
}

void DailyLoginBonusHandler::BeginNewStreakDay() {
    // Clamped, so the total cannot overflow.
    SetTotalStreak(SavedValues::ClampedSum(m_TotalStreak, 1));
    // Midnight instead of the current time: a day granted at 20:00 lets the next one come at
    // midnight, four hours later, not at 20:00 the next day.
    m_SessionOrigin = DataClock::Now().Date();
    // Must follow the new total, or the mark would name the previous day and DayUnpaid() would be
    // false.
    m_UnpaidDay = m_TotalStreak;
    DataSourceHandler::Save(*this);
}

void DailyLoginBonusHandler::OnHubViewCreated(Engine::Handle<Engine::SceneObject>) {
    TimeSpan elapsed = DataClock::Now() - m_SessionOrigin;
    if (AwaitingFeatureAvailability()) {
        ActivateLoginBonus();
        // Activation has just set the origin to now, so the elapsed time is replaced by one just
        // over 24 hours to grant the first day at once.
        elapsed = TimeSpan(24, 1, 0);
    }
    // Before the feature has started the origin is only today's midnight from the load, so a process that
    // lives past midnight would see a full day elapsed: no day is granted while the gate does not hold.
    if (!FeatureUnlocked()) return;
    // Only the threshold counts: 72 hours away still grants a single day. A clock set back gives a
    // negative span, which grants none.
    if (elapsed < TimeSpan::FromHours(24)) {
        // A day counted earlier whose screen never closed is offered again, unless its routine still waits.
        if (DayUnpaid() && !m_ScheduledScreen) {
            Engine::Log::Info(Engine::TextFormat::Format("[Login Bonus] day {0} not paid yet, offered again", m_TotalStreak));
            ScheduleScreen();
        }
        return;
    }
    BeginNewStreakDay();
    ScheduleScreen();
    Engine::Log::Info(Engine::TextFormat::Format("[Login Bonus] local: {0} global: {1}, total: {2}", LocalStreak(),
                                                 GlobalStreak(), m_TotalStreak));
}

void DailyLoginBonusHandler::ScheduleScreen() {
    // The streak days are read now, so a newly granted day must be counted before this call.
    auto* routine = DailyLoginBonusProgressionRoutine::Create(LocalStreak(), GlobalStreak());
    // Kept so that the next hub view can tell whether this routine is still waiting and does not
    // schedule a second one for the same day.
    m_ScheduledScreen.Reset(routine);
    Settlement::SettlementQueue::Schedule(routine);
    Settlement::SettlementQueue::DisableLevelTransition();
}

} // namespace Velmora::Data
