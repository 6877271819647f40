/*
 * Keeps the life count, the moment regeneration counts from and the end of unlimited lives, and
 * writes all three to Prefs. Spending, depositing and the tick go through SetLives(), which raises
 * the events and moves the timer, while RestoreLife() and EnableInfinityLives() write the count
 * directly. Load() makes up for the time spent closed, then OnTick() adds one life at a time.
 */
#include "Code/Data/LivesData.h"

#include <algorithm>

#include "Code/Core/VLVariables.h"
#include "Code/Data/DataClock.h"
#include "Code/Data/SavedValues.h"
#include "Engine/Platform/Prefs.h"
#include "Engine/Time/DueTimes.h"

namespace Velmora::Data {
namespace {
constexpr double REFILL_WAKE_MARGIN_SECONDS = 0.01;
} // namespace

LivesData::LivesDataEvent LivesData::OnLifeAwarded;
LivesData::LivesDataEvent LivesData::OnLifeConsumed;
LivesData::LivesDataEvent LivesData::OnLivesUpdated;

LivesData::LivesData()
    : RegenerationPrevious(DataClock::Now()),
      m_RegenDuration(Engine::TimeSpan::FromMinutes(VLVariables::LIVES_REPLENISH_DURATION_MINS)) {}

// Applies no bounds of its own, so callers pass a value already in range. An unchanged value still
// raises OnLivesUpdated and saves.
void LivesData::SetLives(int value) {
    const int old = m_Lives;
    m_Lives = value;
    if (value > old) {
        OnLifeAwarded.Raise(*this);
        RegenerationPrevious = DataClock::Now();
    }
    if (value < old) {
        // True for a new count of 4 or more: going from 5 to 4 starts the timer, while going from
        // 4 to 3 leaves the running one alone, so spending does not delay the next life.
        if (value + 1 > 4) RegenerationPrevious = DataClock::Now();
        OnLifeConsumed.Raise(*this);
    }
    Broadcast(OnLivesUpdated);
    Save();
}

void LivesData::SetInfinityCutoff(Engine::DateTime value) {
    m_InfinityCutoff = value;
    Save();
}

bool LivesData::LivesEmpty() { return DataSource::OfType<LivesData>().m_Lives <= 0; }
// A cutoff equal to now has already ended.
bool LivesData::LivesInfinity() const { return m_InfinityCutoff > DataClock::Now(); }
Engine::TimeSpan LivesData::RegenDelta() const { return DataClock::Now() - RegenerationPrevious; }
Engine::TimeSpan LivesData::RegenRemaining() const { return m_RegenDuration - RegenDelta(); }
Engine::TimeSpan LivesData::InfinityDelta() const { return DataClock::Now() - m_InfinityCutoff; }
Engine::TimeSpan LivesData::InfinityRemaining() const { return m_InfinityCutoff - DataClock::Now(); }

void LivesData::ConsumeLife() {
    if (LivesInfinity()) return;
    SetLives(SavedValues::ClampedSum(m_Lives, -1));
}

// Leaves RegenerationPrevious as it is, so the progress towards the next life is kept.
void LivesData::RestoreLife() {
    if (m_Lives > 4) return;
    ++m_Lives;
    OnLifeAwarded.Raise(*this);
    Save();
}

void LivesData::DepositLife(int amount) {
    if (m_Lives >= LIVES_MAX) return;
    // Summed in 64 bits so that a large amount cannot overflow; with a maximum of 5, 3 + 4 is
    // stored as 5.
    SetLives(static_cast<int>(std::clamp<int64_t>(static_cast<int64_t>(m_Lives) + amount, 0, LIVES_MAX)));
}

void LivesData::OnTick() {
    if (m_Lives > 4) return;
    if (RegenDelta() > m_RegenDuration) SetLives(m_Lives + 1);
    // A window standing still wakes for the next life (just past the moment, as the check above is strict).
    if (m_Lives <= 4) Engine::DueTimes::In(RegenRemaining().TotalSeconds() + REFILL_WAKE_MARGIN_SECONDS);
}

void LivesData::EnableInfinityLives(Engine::TimeSpan duration) {
    if (m_Lives <= LIVES_MAX) {
        m_Lives = LIVES_MAX;
        RegenerationPrevious = DataClock::Now();
    }
    // Adds to a running period instead of restarting it: 10 minutes left plus 30 gives 40.
    const Engine::DateTime from = LivesInfinity() ? m_InfinityCutoff : DataClock::Now();
    SetInfinityCutoff(from + duration);
    Broadcast(OnLivesUpdated);
    Save();
}

void LivesData::AddInfinityTime(Engine::TimeSpan duration) {
    if (LivesInfinity()) SetInfinityCutoff(m_InfinityCutoff + duration);
    else EnableInfinityLives(duration);
    Broadcast(OnLivesUpdated);
    Save();
}

void LivesData::ReduceInfinityTime(Engine::TimeSpan duration) {
    SetInfinityCutoff(m_InfinityCutoff - duration);
    Broadcast(OnLivesUpdated);
    Save();
}

void LivesData::Broadcast(LivesDataEvent& event) {
    if (!event.Empty()) event.Raise(*this);
}

void LivesData::BroadcastLivesEvent(LivesDataEvent& event) {
    if (event.Empty()) return;
    event.Raise(DataSource::OfType<LivesData>());
}

Engine::Coroutine LivesData::Load(const Config::ConfigSource*) {
    m_Lives = SavedValues::LoadClampedInt(SAVE_ID_LIFE_COUNT, LIVES_MAX, 0, LIVES_MAX);
    // Read before the catch-up below, whose Save() writes the cutoff too and would otherwise
    // overwrite the stored one.
    m_InfinityCutoff = SavedValues::TryLoadDateTime(SAVE_ID_LIFE_TIME_INFINITY_CUTOFF).value_or(Engine::DateTime::MinValue());
    const Engine::DateTime now = DataClock::Now();
    RegenerationPrevious = now;
    if (auto awarded = SavedValues::TryLoadDateTime(SAVE_ID_LIFE_TIME_AWARDED)) {
        RegenerationPrevious = m_Lives >= LIVES_MAX ? now : *awarded;
        // Catch-up for the time the application was closed: one life per whole regeneration period,
        // at least (not strictly more than) one period each, up to the maximum.
        int64_t elapsed = (now - RegenerationPrevious).Ticks();
        const int64_t period = m_RegenDuration.Ticks();
        if (elapsed >= period) {
            // With a 20 minute period, 2 lives and 50 minutes away: two passes give 4 lives and
            // leave 10 minutes, so the timer is set 10 minutes back. Reaching the maximum drops
            // the remainder.
            while (elapsed - period >= 0) {
                ++m_Lives;
                if (m_Lives >= LIVES_MAX) {
                    elapsed = 0;
                    break;
                }
                elapsed -= period;
            }
            RegenerationPrevious = now - Engine::TimeSpan(elapsed);
            // Stores the new count and timer together, so the same absence is not paid again on
            // the next start.
            Save();
        }
    }
    co_await Engine::NextFrame{};
}

void LivesData::Save() {
    Engine::Prefs::SetInt(SAVE_ID_LIFE_COUNT, m_Lives);
    SavedValues::SaveDateTime(SAVE_ID_LIFE_TIME_AWARDED, RegenerationPrevious);
    SavedValues::SaveDateTime(SAVE_ID_LIFE_TIME_INFINITY_CUTOFF, m_InfinityCutoff);
}

} // namespace Velmora::Data
