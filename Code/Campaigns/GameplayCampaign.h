#pragma once
#include <memory>
#include <string>

#include "Code/Data/DataSource.h"
#include "Engine/Core/Event.h"
#include "Engine/Routines/Coroutine.h"
#include "Engine/Time/DateTime.h"
#include "Engine/Time/TimeSpan.h"

namespace Velmora::Data::Campaign {

class GameplayCampaign;

// The window in which a campaign may run. Unset while either end is the minimum date-time.
struct AvailabilityRange {
    Engine::DateTime ActivationDateTime;
    Engine::DateTime DeactivationDateTime;
    bool IsSet() const {
        return ActivationDateTime != Engine::DateTime::MinValue() && DeactivationDateTime != Engine::DateTime::MinValue();
    }
};

// When a campaign may be activated. Each campaign owns one; the range, once computed, stays in force until
// the campaign clears its saved data.
class GameplayCampaignAvailabilityCondition {
public:
    explicit GameplayCampaignAvailabilityCondition(GameplayCampaign& campaign) : m_Campaign(&campaign) {}
    virtual ~GameplayCampaignAvailabilityCondition() = default;

    GameplayCampaign& Campaign() const { return *m_Campaign; }
    const AvailabilityRange& Range() const { return m_AvailabilityRange; }
    void SetRange(const AvailabilityRange& range) { m_AvailabilityRange = range; }

    virtual bool Evaluate() = 0;

protected:
    GameplayCampaign* m_Campaign;
    AvailabilityRange m_AvailabilityRange;
};

// A timed campaign: a process-wide object, inactive until the hub opens inside one of its availability
// windows, then active (and introduced once) until the sweep after the window deactivates it, which
// erases everything it saved.
class GameplayCampaign : public ISaveable, public ILoadable {
public:
    // Campaigns that subscribe to view and session events when the registry starts them.
    class IInitialisable {
    public:
        virtual ~IInitialisable() = default;
        virtual void Initialise() = 0;
    };

    using GameplayCampaignEvent = Engine::Event<GameplayCampaign&>;
    GameplayCampaignEvent OnCampaignStarted;
    GameplayCampaignEvent OnCampaignEnded;

    GameplayCampaign() = default;
    ~GameplayCampaign() override = default;
    GameplayCampaign(const GameplayCampaign&) = delete;
    GameplayCampaign& operator=(const GameplayCampaign&) = delete;

    bool Active() const { return m_Active; }
    // Does not save.
    void SetActive(bool value) { m_Active = value; }
    bool Introduced() const { return m_Introduced; }
    // Stores the flag and saves at once.
    void SetIntroduced(bool value);

    Engine::DateTime DeactivationDateTime();
    // Now is at or after the end of the window.
    bool Ended();
    // Negative once the window has passed.
    Engine::TimeSpan TimeRemaining();
    bool SavedAvailabilityRange() const;

    // The campaign's type with its namespace ("Velmora.Data.Campaign.LevelClimbCampaign") and without it.
    std::string FullTypeName() const;
    std::string PrettyTypeName() const;

    std::string SAVE_ID_ACTIVE_STATE() const { return KeyPrefix() + ".Active"; }
    std::string SAVE_ID_INTRODUCED_STATE() const { return KeyPrefix() + ".Introduced"; }
    std::string SAVE_ID_AVAILABILITY_ACTIVATION() const { return KeyPrefix() + ".AvailabilityRange.Activation"; }
    std::string SAVE_ID_AVAILABILITY_DEACTIVATION() const { return KeyPrefix() + ".AvailabilityRange.Deactivation"; }

    void Activate();
    void Deactivate();
    void DeleteAll();
    void Save() final;
    Engine::Coroutine Load(const Config::ConfigSource* configSource) final;

    virtual GameplayCampaignAvailabilityCondition& AvailabilityCondition() = 0;
    // Replaces the condition by one built from a configuration text.
    virtual void ApplyRemoteConfig(const std::string& contents) = 0;
    virtual bool AvailableForDeactivation();

    static constexpr const char* RANGE_LOAD_ERROR = "failed to load expected activation or deactivation date time";

protected:
    virtual void OnBecameActive() = 0;
    virtual void OnBecameInactive() = 0;
    virtual void OnSaveCampaign() {}
    virtual Engine::Coroutine OnLoadCampaign();
    virtual void OnClearSaveData() = 0;

private:
    std::string KeyPrefix() const { return "VLData.Campaign." + FullTypeName(); }

    bool m_Active = false;
    bool m_Introduced = false;
};

} // namespace Velmora::Data::Campaign
