#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "Code/Data/Card/ExtraCardModel.h"
#include "Code/Data/Level/LevelDatabaseSerializer.h"
#include "Code/Data/Level/RankCardStreakReward.h"
#include "Code/Data/Level/LevelLoadReport.h"
#include "Engine/Backend/FrameLoop.h"
#include "Engine/Core/Scene.h"
#include "tools/levelplay/LevelPlayer.h"
#include "Tests/Support/PackagedAssets.h"

using namespace Velmora;

namespace {

const std::filesystem::path ASSETS = Tests::PackagedAssetsFolder();

// Moves a level's search may try before it counts as not cleared.
constexpr int NODE_CAP = 4000;
constexpr unsigned SEED = 20261226;
// Deals a level with random cards is played over (faces drawn at random, extra cards' deals, streak
// rewards of rank cards); a level without any plays the same on every deal.
constexpr int RANDOM_DEALS = 3;
// Rack cards every level deals, the start card included. The rack's last card is no play (drawing it
// opens the out-of-cards offer), so this leaves three draws of real play after the start card.
constexpr int MIN_RACK_CARDS = 5;

// A run of a database's levels (so that the runs play side by side).
struct Database {
    const char* path;
    const char* label;
    int firstNumber; // the level number the database's first level is played at
    int from = 1, to = 1000; // the run: its first and last level, counted from 1
    // Main and bonus levels must be cleared on every deal; a treasure hunt's level on one of its deals.
    bool everyDeal = true;
};

// Whether a deal of the level depends on the generator: a card with a random face, an extra card (it deals
// random cards) or a streak reward that pays rank cards.
bool DealsRandomCards(const Data::LevelDataObject& level) {
    for (const auto* list : {&level.BoardCards(), &level.RackedCards()})
        for (const auto& record : *list) {
            if (!record) continue;
            if (dynamic_cast<const Data::Card::ExtraCardModel*>(record.get())) return true;
            for (auto b : record->Behaviours())
                if (b == Data::Card::CardBehaviourType::Random) return true;
        }
    return level.StreakCyclerInput().ContainsRewardType<Data::RankCardStreakReward>();
}

class PackagedLevelPlay : public ::testing::TestWithParam<Database> {
protected:
    void TearDown() override {
        Engine::SceneManager::ResetForTests();
        Engine::Scheduler::Clear();
        Engine::FrameLoop::ClearSystems();
    }
};

// Every level of the database loads (none skipped), comes with a rack of at least MIN_RACK_CARDS, and is
// cleared in the game mode its type is played in (the side-scrolling mode for a side-scrolling level), on
// the real level road, without continues or boosters; a level with random cards on each of RANDOM_DEALS
// seeded deals; each win is played out to the session's completion, and its results give it at least one
// star. The player never draws the rack's last card: in the game that draw opens the
// out-of-cards offer before a board card could be cleared onto it, and only a continue goes on from
// there. So a level counts as cleared only when its board empties with a card still in the rack, which
// is a win the game allows whether or not the level has the continue feature unlocked.
// VELMORA_LEVEL_PLAY_LOG=1 prints each level's search; VELMORA_LEVEL_PLAY_ONLY="Level 042" plays one level.
TEST_P(PackagedLevelPlay, EveryLevelLoadsWithARackAndCanBeEmptied) {
    Data::LevelLoadReport report;
    const auto db = Data::LevelDatabaseSerializer::LoadAsset(ASSETS, GetParam().path, &report);
    ASSERT_TRUE(db);
    EXPECT_TRUE(report.SkippedLevels.empty()) << report.SkippedLevels.front();
    ASSERT_GT(db->Count(), 0);
    int number = 0;
    for (const auto& level : *db) {
        ++number;
        if (number < GetParam().from || number > GetParam().to) continue;
        SCOPED_TRACE(level->Name());
        ASSERT_GE(Tools::LevelPlayer::RackCards(*level), MIN_RACK_CARDS);
        if (const char* only = std::getenv("VELMORA_LEVEL_PLAY_ONLY"); only && level->Name() != only) continue;
        const int deals = DealsRandomCards(*level) ? RANDOM_DEALS : 1;
        int cleared = 0;
        for (int deal = 0; deal < deals; ++deal) {
            const unsigned seed = SEED + static_cast<unsigned>(number * 7 + deal);
            Tools::LevelPlayer player(level, GetParam().firstNumber + number - 1, seed);
            const auto result = player.Search(NODE_CAP);
            EXPECT_TRUE(result.Dealt) << level->Name() << " seed " << seed;
            if (std::getenv("VELMORA_LEVEL_PLAY_LOG"))
                std::printf("%s (seed %u): %s after %d moves, %d frames, score %d, %d stars\n", level->Name().c_str(), seed,
                            result.Emptied ? "cleared" : "NOT cleared", result.Nodes, result.Frames, result.Score, result.Stars);
            cleared += result.Emptied ? 1 : 0;
            // The win is played out to the session's end: its results grade it, and any win earns a star.
            if (result.Emptied) EXPECT_GE(result.Stars, 1) << level->Name() << " (seed " << seed << ") won with score " << result.Score;
            if (GetParam().everyDeal)
                EXPECT_TRUE(result.Emptied) << level->Name() << " (seed " << seed << ") not cleared after " << result.Nodes << " moves";
        }
        EXPECT_GT(cleared, 0) << level->Name() << " not cleared on any of its " << deals << " deals";
    }
}

INSTANTIATE_TEST_SUITE_P(All, PackagedLevelPlay,
                         // Bonus levels are played once every main level is won; hunt levels along the main track.
                         ::testing::Values(Database{Data::LevelDatabaseSerializer::MAIN_LEVEL_DATABASE_PATH, "Main001to020", 1, 1, 20},
                                           Database{Data::LevelDatabaseSerializer::MAIN_LEVEL_DATABASE_PATH, "Main021to040", 1, 21, 40},
                                           Database{Data::LevelDatabaseSerializer::MAIN_LEVEL_DATABASE_PATH, "Main041to060", 1, 41, 60},
                                           Database{Data::LevelDatabaseSerializer::MAIN_LEVEL_DATABASE_PATH, "Main061to080", 1, 61, 80},
                                           Database{Data::LevelDatabaseSerializer::MAIN_LEVEL_DATABASE_PATH, "Main081to100", 1, 81, 100},
                                           Database{Data::LevelDatabaseSerializer::MAIN_LEVEL_DATABASE_PATH, "Main101to120", 1, 101, 1000},
                                           Database{Data::LevelDatabaseSerializer::BONUS_LEVEL_DATABASE_PATH, "Bonus01to06", 121, 1, 6},
                                           Database{Data::LevelDatabaseSerializer::BONUS_LEVEL_DATABASE_PATH, "Bonus07to12", 121, 7, 12},
                                           // Its search is the longest of all: a run of its own.
                                           Database{Data::LevelDatabaseSerializer::BONUS_LEVEL_DATABASE_PATH, "Bonus13", 121, 13, 13},
                                           Database{Data::LevelDatabaseSerializer::BONUS_LEVEL_DATABASE_PATH, "Bonus14to32", 121, 14, 1000},
                                           Database{Data::LevelDatabaseSerializer::TREASURE_HUNT_DATABASE_PATH, "TreasureHunt", 21, 1, 1000, false},
                                           Database{Data::LevelDatabaseSerializer::TREASURE_HUNT_LAGOON_DATABASE_PATH, "TreasureHuntLagoon", 21, 1, 1000, false}),
                         [](const ::testing::TestParamInfo<Database>& info) { return std::string(info.param.label); });

} // namespace
