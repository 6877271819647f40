/*
 * Runs the treasure hunt's state from activation to the claimed chest. Initialise subscribes to
 * two view events: a new hub adds the hunt's button and may activate and introduce the hunt, and
 * the unloading of the completion view marks the chest claimed. Activation resets the progress and
 * draws a level database, and each reported win then moves the level index on. The index, the
 * claimed flag and the database's name are written by OnSaveCampaign and read back by
 * OnLoadCampaign, so the three must stay in step with the keys that OnClearSaveData deletes.
 */
#include "Code/Campaigns/TreasureHunt/TreasureHuntCampaign.h"

#include "Code/Campaigns/GameplayCampaignHandler.h"
#include "Code/Campaigns/TreasureHunt/TreasureHuntIntroduction.h"
#include "Code/Campaigns/TreasureHunt/Views/TreasureHuntCampaignButton.h"
#include "Code/Campaigns/TreasureHunt/Views/TreasureHuntCompleteView.h"
#include "Code/Data/Level/LevelDatabaseSerializer.h"
#include "Code/Data/SavedValues.h"
#include "Code/Game/GameMode/GameModeContents.h"
#include "Code/Settlement/SettlementQueue.h"
#include "Code/UI/UIViewController.h"
#include "Code/UI/Views/HubView.h"
#include "Code/UI/Views/HubView_Components/Routines/HubViewLevelTransitionRoutine.h"
#include "Engine/Assets/AssetRoot.h"
#include "Engine/Log/Log.h"
#include "Engine/Platform/Prefs.h"
#include "Engine/Random/Random.h"

namespace Velmora::Data::Campaign {

namespace {
constexpr const char* TAG = "[TreasureHuntCampaign] ";
constexpr const char* CLASS_NAME = "TreasureHuntCampaign";
constexpr const char* COMPUTATION_NAME = "GenerateNextAvailabilityRange";
} // namespace

TreasureHuntCampaign::TreasureHuntCampaign() : WindowedCampaign(CLASS_NAME, DefaultConfiguration()) {
    AvailabilityCondition().SetComputationName(COMPUTATION_NAME);
}

void TreasureHuntCampaign::ApplyRemoteConfig(const std::string& contents) {
    WindowedCampaign::ApplyRemoteConfig(contents);
    // Set again after the base has handled the contents, so the condition ends up with this hunt's
    // computation whatever the contents held.
    AvailabilityCondition().SetComputationName(COMPUTATION_NAME);
}

// Afterwards the campaign no longer follows the hub or the completion view until Initialise is
// called again. The index returns to -1, which LevelIndex() reads as level 0. Nothing is saved
// here.
void TreasureHuntCampaign::ResetForTests() {
    RemoveSubscriptions();
    ResetConfiguration();
    AvailabilityCondition().SetComputationName(COMPUTATION_NAME);
    m_LevelDatabase = nullptr;
    m_LevelProgressionIndex = -1;
    m_ChestClaimed = false;
}

void TreasureHuntCampaign::SetLevelIndex(int value) {
    // LEVEL_TARGET itself is allowed: indexes 0 to 9 are levels to play, and 10 means that all are
    // won.
    m_LevelProgressionIndex = std::clamp(value, 0, LEVEL_TARGET);
    Save();
}

void TreasureHuntCampaign::SetChestClaimed(bool value) {
    m_ChestClaimed = value;
    Save();
}

void TreasureHuntCampaign::OnLevelCompleted(const Game::GameModeContents& contents) {
    // The number is the won level's index + 1, which is also the next index: winning number 4
    // (index 3) gives 4, and winning number 10 gives 10, the completed state. Since the index is
    // set and not incremented, reporting the same win twice does no harm.
    m_LevelProgressionIndex = std::clamp(contents.LevelNumber, 0, LEVEL_TARGET);
    Save();
}

std::vector<TreasureHuntCampaign::DatabasePtr> TreasureHuntCampaign::LoadDatabases() {
    std::vector<DatabasePtr> databases;
    for (const std::string& file : Engine::AssetRoot::ListFolder(DATABASE_FOLDER, "json")) {
        // LoadAsset is given the name without its extension, the same form that DATABASE_FOLDER
        // has.
        const std::string asset = file.substr(0, file.size() - std::string(".json").size());
        try {
            // A null result is dropped like a failed load, so the returned list holds no null
            // entries.
            if (auto database = LevelDatabaseSerializer::LoadAsset(asset)) databases.push_back(std::move(database));
        } catch (const std::exception& e) {
            // One broken file leaves the others playable; the serializer has logged why.
            Engine::Log::Error(std::string(TAG) + "left out '" + file + "': " + e.what());
        }
    }
    return databases;
}

// Returns null for an empty list, which callers have to check. The draw relies on Range leaving
// out its upper bound: with three databases it must give 0, 1 or 2.
TreasureHuntCampaign::DatabasePtr TreasureHuntCampaign::PickAtRandom(const std::vector<DatabasePtr>& databases) {
    if (databases.empty()) return nullptr;
    return databases[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(databases.size())))];
}

// Each activation starts at the first level with a newly drawn database. The claimed flag is not
// touched here; OnClearSaveData resets it.
void TreasureHuntCampaign::OnBecameActive() {
    m_LevelProgressionIndex = 0;
    m_LevelDatabase = PickAtRandom(LoadDatabases());
    if (!m_LevelDatabase) {
        // A hunt without levels could never be played: it is not started at all.
        Engine::Log::Error(std::string(TAG) + NO_DATABASE_ERROR);
        // This happens while the activation is still under way, so a caller of Activate() has to
        // check Active() afterwards, as OnHubViewCreated does. The early return also skips the
        // save below.
        Deactivate();
        return;
    }
    Engine::Log::Info(std::string(TAG) + "hunting on '" + m_LevelDatabase->Name() + "'");
    Save();
}

void TreasureHuntCampaign::OnSaveCampaign() {
    Engine::Prefs::SetString(SAVE_ID_CLAIMED_STATE, SavedValues::BoolText(m_ChestClaimed));
    Engine::Prefs::SetInt(SAVE_ID_LEVEL_INDEX, m_LevelProgressionIndex);
    // Without a database the stored name is left as it was, so a name that could not be resolved
    // in this run can still be found in a later one.
    if (m_LevelDatabase) Engine::Prefs::SetString(SAVE_ID_DATABASE_NAME, m_LevelDatabase->Name());
}

Engine::Coroutine TreasureHuntCampaign::OnLoadCampaign() {
    // A saved index out of range (a hand-edited or corrupt store) is kept within the hunt.
    m_LevelProgressionIndex = std::clamp(Engine::Prefs::GetInt(SAVE_ID_LEVEL_INDEX, 0), 0, LEVEL_TARGET);
    // Text that does not parse as a boolean counts as not claimed.
    m_ChestClaimed = SavedValues::ParseBool(Engine::Prefs::GetString(SAVE_ID_CLAIMED_STATE, "false")).value_or(false);
    if (Engine::Prefs::HasKey(SAVE_ID_DATABASE_NAME)) {
        const std::string name = Engine::Prefs::GetString(SAVE_ID_DATABASE_NAME);
        const auto databases = LoadDatabases();
        m_LevelDatabase = nullptr;
        // The saved name is compared with each database's own Name(); if two share it, the last in
        // the list is taken.
        for (const auto& database : databases)
            if (database->Name() == name) m_LevelDatabase = database;
        if (!m_LevelDatabase) {
            Engine::Log::Error(std::string(TAG) + "failed to load saved database named " + name +
                               ", assigning random as temporary solution .. ");
            // The replacement is not saved at this point; its name reaches the store with the next
            // Save().
            m_LevelDatabase = PickAtRandom(databases);
            // Nothing packaged to fall back on: the hunt stays as saved, and its levels cannot start.
            if (!m_LevelDatabase) Engine::Log::Error(std::string(TAG) + NO_DATABASE_ERROR);
        }
    }
    // All fields are restored before this wait. It is the only co_await in the body and is what
    // makes the function a coroutine, so it cannot simply be removed.
    co_await Engine::NextFrame{};
}

// The members are reset along with the keys, so a later save does not write the finished hunt's
// progress back. The database pointer stays until the next activation draws another.
void TreasureHuntCampaign::OnClearSaveData() {
    Engine::Prefs::DeleteKey(SAVE_ID_CLAIMED_STATE);
    Engine::Prefs::DeleteKey(SAVE_ID_LEVEL_INDEX);
    Engine::Prefs::DeleteKey(SAVE_ID_DATABASE_NAME);
    m_LevelProgressionIndex = 0;
    m_ChestClaimed = false;
}

void TreasureHuntCampaign::Initialise() {
    // Drops earlier subscriptions first, so that a second call does not make each event arrive
    // twice. The handlers hold a bare this, so they must be removed before the campaign is
    // destroyed.
    RemoveSubscriptions();
    m_HubSubscription = UI::UIViewController::ForViewType<UI::HubView>().OnViewCreated.Add(
        [this](UI::UIViewController::ViewEventHandler<UI::HubView>&, UI::HubView*) { OnHubViewCreated(); });
    // Stays subscribed for the life of the process, so every hunt's chest is marked claimed, not only the first.
    m_CompleteViewSubscription = UI::UIViewController::ForViewType<UI::TreasureHuntCompleteView>().OnViewUnloaded.Add(
        [this](UI::UIViewController::ViewEventHandler<UI::TreasureHuntCompleteView>&, UI::TreasureHuntCompleteView*) {
            TreasureHuntCompleteViewClosed();
        });
}

void TreasureHuntCampaign::RemoveSubscriptions() {
    if (m_HubSubscription) UI::UIViewController::ForViewType<UI::HubView>().OnViewCreated.Remove(m_HubSubscription);
    if (m_CompleteViewSubscription)
        UI::UIViewController::ForViewType<UI::TreasureHuntCompleteView>().OnViewUnloaded.Remove(m_CompleteViewSubscription);
    // Zero stands for "not subscribed", which makes a repeated call do nothing.
    m_HubSubscription = m_CompleteViewSubscription = 0;
}

// The close of the completion view is what counts as claiming, and the setter saves it at once.
void TreasureHuntCampaign::TreasureHuntCompleteViewClosed() { SetChestClaimed(true); }

void TreasureHuntCampaign::OnHubViewCreated() {
    // Every hub gets the hunt's button on its shelf; the button shows itself while the hunt runs.
    if (auto* shelf = UI::HubViewCampaignButtonShelf::Instance()) {
        // The pointer serves only as the out-parameter that selects the button type. A button is
        // built only when the search fails, so a shelf that already has one gets no second.
        UI::HubViewCampaignButton<TreasureHuntCampaign>* button = nullptr;
        if (!UI::HubViewCampaignButtonShelf::TryFetchButton(button, true))
            if (auto* rt = shelf->Owner().GetComponent<Engine::UI::RectTransform>()) UI::TreasureHuntCampaignButton::Build(*rt);
    }
    // A hunt that is running and already introduced needs nothing more than its button.
    if (Active() && Introduced()) return;
    if (GameplayCampaignHandler::CampaignActivationAvailable<TreasureHuntCampaign>()) Activate();
    // Checked again because Activate() may have been skipped or may have ended in Deactivate() for
    // lack of a database. A hunt activated on an earlier hub but not yet introduced also gets its
    // introduction here.
    if (Active() && !Introduced()) {
        auto* introduction = Settlement::SettlementQueue::Schedule<UI::TreasureHuntIntroduction>();
        // A window that ended while the introduction was open has erased the campaign's keys: an inactive
        // campaign records nothing, so its next window starts with the introduction again.
        introduction->OnIntroduced = [this] {
            if (Active()) SetIntroduced(true);
        };
        // Reached only when an introduction was scheduled; in the other cases the hub's level
        // transition is left alone.
        Settlement::SettlementQueue::Disable<UI::HubViewLevelTransitionRoutine>();
    }
}

} // namespace Velmora::Data::Campaign
