/*
 * Declares a life counter that takes part in loading, ticking and saving as a data source. Callers
 * spend or add lives through its methods and follow changes through static events that pass the
 * object along. Remaining times are worked out from the clock on each call, not stored.
 */
#pragma once
#include "Code/Core/VLVariables.h"
#include "Code/Data/DataSource.h"
#include "Engine/Core/Event.h"
#include "Engine/Time/DateTime.h"
#include "Engine/Time/TimeSpan.h"

namespace Velmora::Data {

// The player's lives: at most five, one regained every twenty minutes below five (checked on the data
// tick, caught up on load), and periods of unlimited lives. All times come from DataClock.
class LivesData : public DataSource, public ILoadable, public ISaveable {
public:
    static constexpr int LIVES_MAX = VLVariables::LIVES_MAX;
    // Renaming a key makes existing saves load as if that value had never been stored.
    static constexpr const char* SAVE_ID_LIFE_COUNT = "VLData_LifeCount";
    static constexpr const char* SAVE_ID_LIFE_TIME_AWARDED = "VLData_LifeTimeAwarded";
    static constexpr const char* SAVE_ID_LIFE_TIME_INFINITY_CUTOFF = "VLData_LifeTimeInfinityCutoff";

    using LivesDataEvent = Engine::Event<LivesData&>;
    static LivesDataEvent OnLifeAwarded, OnLifeConsumed, OnLivesUpdated;

    LivesData();

    int Lives() const { return m_Lives; }
    void SetLives(int value);
    Engine::TimeSpan RegenDuration() const { return m_RegenDuration; }
    // The start of the current regeneration period; writing it directly neither saves nor raises
    // an event.
    Engine::DateTime RegenerationPrevious;
    Engine::DateTime InfinityCutoff() const { return m_InfinityCutoff; }
    void SetInfinityCutoff(Engine::DateTime value);

    // The literal 4 also stands in SetLives(), RestoreLife() and OnTick(), so a change of
    // LIVES_MAX has to reach them all.
    bool LivesFull() const { return m_Lives > 4; }
    static bool LivesEmpty();
    bool LivesInfinity() const;
    Engine::TimeSpan RegenDelta() const;
    Engine::TimeSpan RegenRemaining() const;
    Engine::TimeSpan InfinityDelta() const;
    Engine::TimeSpan InfinityRemaining() const;

    void ConsumeLife();
    void RestoreLife();
    void DepositLife(int amount);
    void EnableInfinityLives(Engine::TimeSpan duration);
    void AddInfinityTime(Engine::TimeSpan duration);
    void ReduceInfinityTime(Engine::TimeSpan duration);
    void OnTick() override;
    void OnRegenerate() { SetLives(m_Lives + 1); }
    static void BroadcastLivesEvent(LivesDataEvent& event);

    Engine::Coroutine Load(const Config::ConfigSource* configSource) override;
    void Save() override;

private:
    void Broadcast(LivesDataEvent& event);
    int m_Lives = LIVES_MAX;
    Engine::TimeSpan m_RegenDuration;
    // The earliest date is in the past, so unlimited lives start switched off.
    Engine::DateTime m_InfinityCutoff = Engine::DateTime::MinValue();
};

} // namespace Velmora::Data
