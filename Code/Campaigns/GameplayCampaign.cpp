/*
 * Carries a timed campaign through its life: loaded from the preference store, activated, saved
 * while it runs, then deactivated and wiped. The state is two flags kept here and the range held
 * by the campaign's condition; derived campaigns add their own values through the save, load and
 * clear hooks. Activate and Deactivate do nothing when the campaign is already in the wanted
 * state. Activate writes nothing itself, so a campaign that must survive a restart has to save
 * from OnBecameActive or later.
 */
#include "Code/Campaigns/GameplayCampaign.h"

#include "Code/Data/DateTimeProvider.h"
#include "Code/Data/SavedValues.h"
#include "Engine/Core/TypeName.h"
#include "Engine/Log/Log.h"
#include "Engine/Platform/Prefs.h"

namespace Velmora::Data::Campaign {

using Engine::Prefs;

void GameplayCampaign::SetIntroduced(bool value) {
    m_Introduced = value;
    Save();
}

Engine::DateTime GameplayCampaign::DeactivationDateTime() { return AvailabilityCondition().Range().DeactivationDateTime; }

// At the exact end of the window this is already true, while TimeRemaining is zero.
bool GameplayCampaign::Ended() { return DateTimeProvider::Now() >= DeactivationDateTime(); }

Engine::TimeSpan GameplayCampaign::TimeRemaining() { return DeactivationDateTime() - DateTimeProvider::Now(); }

bool GameplayCampaign::SavedAvailabilityRange() const { return Prefs::HasKey(SAVE_ID_AVAILABILITY_ACTIVATION()); }

// typeid on a polymorphic object gives the derived class, so each campaign gets its own save keys
// from this one method. Renaming a campaign class or its namespace therefore changes its keys, and
// state saved under the old name is no longer found.
std::string GameplayCampaign::FullTypeName() const { return Engine::FullTypeName(typeid(*this)); }

std::string GameplayCampaign::PrettyTypeName() const { return Engine::PrettyTypeName(typeid(*this)); }

void GameplayCampaign::Activate() {
    if (m_Active) return;
    m_Active = true;
    // The flag is already set here, so a listener that calls Activate again returns at once.
    OnCampaignStarted.Raise(*this);
    Engine::Log::Info("<color=white>[" + PrettyTypeName() + "] activating </color>");
    OnBecameActive();
}

void GameplayCampaign::Deactivate() {
    if (!m_Active) return;
    m_Active = false;
    Engine::Log::Info("<color=yellow>[" + PrettyTypeName() + "] deactivating .. </color>");
    // Listeners run before DeleteAll, so they can still read the range and the introduced flag,
    // although Active() is already false.
    OnCampaignEnded.Raise(*this);
    DeleteAll();
    OnBecameInactive();
}

void GameplayCampaign::DeleteAll() {
    Engine::Log::Info("<color=yellow>[" + PrettyTypeName() + "] clearing save data .. </color>");
    {
        // The transaction closes with this block, so keys that OnClearSaveData removes are not
        // part of it.
        Prefs::Transaction together;
        Prefs::DeleteKey(SAVE_ID_ACTIVE_STATE());
        Prefs::DeleteKey(SAVE_ID_INTRODUCED_STATE());
        Prefs::DeleteKey(SAVE_ID_AVAILABILITY_ACTIVATION());
        Prefs::DeleteKey(SAVE_ID_AVAILABILITY_DEACTIVATION());
    }
    m_Active = false;
    m_Introduced = false;
    AvailabilityCondition().SetRange({});
    OnClearSaveData();
}

void GameplayCampaign::Save() {
    Engine::Log::Info("[" + PrettyTypeName() + "] Saving");
    // The flags, the range and the campaign's own keys reach the store together.
    Prefs::Transaction together;
    Prefs::SetString(SAVE_ID_ACTIVE_STATE(), SavedValues::BoolText(m_Active));
    Prefs::SetString(SAVE_ID_INTRODUCED_STATE(), SavedValues::BoolText(m_Introduced));
    // An inactive campaign stores just its two flags; neither the range nor the hook's values are
    // written.
    if (!m_Active) return;
    // The range is written once per run: later saves find the key and leave the stored window
    // alone until DeleteAll removes it.
    if (!Prefs::HasKey(SAVE_ID_AVAILABILITY_ACTIVATION())) {
        const AvailabilityRange& range = AvailabilityCondition().Range();
        Engine::Log::Info("[" + PrettyTypeName() + "] Saving AvailabilityRange(activation: " + range.ActivationDateTime.ToString() +
                          " - deactivation: " + range.DeactivationDateTime.ToString() + ")");
        SavedValues::SaveDateTime(SAVE_ID_AVAILABILITY_ACTIVATION(), range.ActivationDateTime);
        SavedValues::SaveDateTime(SAVE_ID_AVAILABILITY_DEACTIVATION(), range.DeactivationDateTime);
    }
    OnSaveCampaign();
}

Engine::Coroutine GameplayCampaign::Load(const Config::ConfigSource*) {
    // A missing or unreadable flag counts as inactive. The introduced flag and the range are then
    // not read, but OnLoadCampaign still runs.
    m_Active = SavedValues::ParseBool(Prefs::GetString(SAVE_ID_ACTIVE_STATE(), "false")).value_or(false);
    if (m_Active) {
        m_Introduced = SavedValues::ParseBool(Prefs::GetString(SAVE_ID_INTRODUCED_STATE(), "false")).value_or(false);
        if (Prefs::HasKey(SAVE_ID_AVAILABILITY_ACTIVATION())) {
            const auto activation = SavedValues::TryLoadDateTime(SAVE_ID_AVAILABILITY_ACTIVATION());
            const auto deactivation = SavedValues::TryLoadDateTime(SAVE_ID_AVAILABILITY_DEACTIVATION());
            if (!activation || !deactivation) {
                // A window that cannot be read cannot be kept: the campaign ends here, and the start-up
                // goes on with the next one.
                Deactivate();
                Engine::Log::Error("[" + PrettyTypeName() + "] " + RANGE_LOAD_ERROR);
                // Leaving here skips OnLoadCampaign, as Deactivate has just cleared what it would
                // read.
                co_return;
            }
            AvailabilityCondition().SetRange({*activation, *deactivation});
            Engine::Log::Info("[" + PrettyTypeName() + "] Loaded AvailabilityRange(activation: " + activation->ToString() +
                              " - deactivation: " + deactivation->ToString() + ")");
        } else {
            Engine::Log::Info("<color=yellow>[" + PrettyTypeName() + "] no availability range saved .. </color>");
        }
    }
    co_await OnLoadCampaign();
}

bool GameplayCampaign::AvailableForDeactivation() { return Active() && !AvailabilityCondition().Evaluate(); }

Engine::Coroutine GameplayCampaign::OnLoadCampaign() { co_await Engine::NextFrame{}; }

} // namespace Velmora::Data::Campaign
