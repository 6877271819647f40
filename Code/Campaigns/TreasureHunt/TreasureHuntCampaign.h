#pragma once
#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Code/Campaigns/WindowedCampaign.h"
#include "Code/Data/Level/LevelDatabase.h"

namespace Velmora::Game {
class GameModeContents;
}

namespace Velmora::Data::Campaign {

// The treasure hunt: ten extra levels played one after another on a map of their own, with a chest for
// finishing all ten. Each activation draws one of the packaged treasure-hunt level databases at random;
// its levels run in the treasure-hunt context through their own transition handler, which reports each win
// here and returns to the map.
class TreasureHuntCampaign : public WindowedCampaign, public GameplayCampaign::IInitialisable {
public:
    using DatabasePtr = std::shared_ptr<::Velmora::LevelDatabase>;

    static constexpr int LEVEL_TARGET = 10;
    static constexpr const char* SAVE_ID_LEVEL_INDEX = "VLData.Campaign.TreasureHunt.LevelProgressionIndex";
    // Holds the database's asset name, despite the key's wording.
    static constexpr const char* SAVE_ID_DATABASE_NAME = "VLData.Campaign.TreasureHunt.LevelDatabaseIndex";
    static constexpr const char* SAVE_ID_CLAIMED_STATE = "VLData.Campaign.TreasureHunt.Claimed";
    static constexpr const char* DATABASE_FOLDER = "LevelDatabases/TreasureHunt";
    static constexpr const char* CHEST_PATH = "Chests/Chest (TreasureHunt)";
    static constexpr const char* PAYOUT_SOURCE = "treasure_hunt";
    static constexpr const char* NO_DATABASE_ERROR =
        "no LevelDatabase collections found within Resources/LevelDatabases/TreasureHunt .. please resolve";

    static CampaignWindowConfiguration DefaultConfiguration() { return {21, "2022-03-01", "10:00:00", 172800, 345600}; }

    TreasureHuntCampaign();

    // All ten levels are won.
    bool ProgressionCompleted() const { return m_LevelProgressionIndex > LEVEL_TARGET - 1; }
    // The level to play (after completion, the last one).
    int LevelIndex() const { return std::clamp(m_LevelProgressionIndex, 0, LEVEL_TARGET - 1); }
    // Kept within 0..LEVEL_TARGET; saves at once.
    void SetLevelIndex(int value);
    // The number shown and passed with the level: the index + 1.
    int LevelNumber() const { return m_LevelProgressionIndex + 1; }
    const DatabasePtr& LevelDatabase() const { return m_LevelDatabase; }
    bool ChestClaimed() const { return m_ChestClaimed; }
    // Saves at once.
    void SetChestClaimed(bool value);

    // A treasure-hunt level was won: the next one becomes current (the won level's number, at most
    // LEVEL_TARGET); saves.
    void OnLevelCompleted(const Game::GameModeContents& contents);

    void ApplyRemoteConfig(const std::string& contents) override;
    // Follows the hub (the hunt's button, activation, introduction) and the completion view's close.
    void Initialise() override;
    void RemoveSubscriptions();
    // Back to a fresh object with the built-in condition (tests).
    void ResetForTests();

    // Every level database packaged under DATABASE_FOLDER, in name order; one that cannot be read is logged
    // and left out.
    static std::vector<DatabasePtr> LoadDatabases();

protected:
    void OnBecameActive() override;
    void OnBecameInactive() override {}
    void OnSaveCampaign() override;
    Engine::Coroutine OnLoadCampaign() override;
    void OnClearSaveData() override;

private:
    void OnHubViewCreated();
    void TreasureHuntCompleteViewClosed();
    static DatabasePtr PickAtRandom(const std::vector<DatabasePtr>& databases);

    int m_LevelProgressionIndex = -1;
    DatabasePtr m_LevelDatabase;
    bool m_ChestClaimed = false;
    uint64_t m_HubSubscription = 0;
    uint64_t m_CompleteViewSubscription = 0;
};

} // namespace Velmora::Data::Campaign
