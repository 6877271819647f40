#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "Code/Data/Level/LevelDatabaseSerializer.h"
#include "Code/Data/Level/LevelLoadReport.h"
#include "Engine/Backend/FrameLoop.h"
#include "Engine/Core/Scene.h"
#include "tools/levelplay/LevelPlayer.h"

using namespace Velmora;

namespace {

const std::filesystem::path ASSETS = std::filesystem::path(VELMORA_TEST_DATA).parent_path().parent_path() / "Assets";

// Moves a level's search may try before it counts as not cleared.
constexpr int NODE_CAP = 4000;
constexpr unsigned SEED = 20261226;
// Rack cards every level deals, the start card included. The rack's last card is no play (drawing it
// opens the out-of-cards offer), so this leaves three draws of real play after the start card.
constexpr int MIN_RACK_CARDS = 5;

struct Database {
    const char* path;
    const char* label;
};

class PackagedLevelPlay : public ::testing::TestWithParam<Database> {
protected:
    void TearDown() override {
        Engine::SceneManager::ResetForTests();
        Engine::Scheduler::Clear();
        Engine::FrameLoop::ClearSystems();
    }
};

// Every level of the database loads (none skipped), comes with a rack of at least MIN_RACK_CARDS, and is
// cleared on the table the game deals, its random faces from the face provider with a fixed seed, without
// continues or boosters. The player never draws the rack's last card: in the game that draw opens the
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
        SCOPED_TRACE(level->Name());
        ASSERT_GE(Tools::LevelPlayer::RackCards(*level), MIN_RACK_CARDS);
        if (const char* only = std::getenv("VELMORA_LEVEL_PLAY_ONLY"); only && level->Name() != only) continue;
        Tools::LevelPlayer player(level, number, SEED + static_cast<unsigned>(number));
        const auto result = player.Search(NODE_CAP);
        EXPECT_TRUE(result.Dealt);
        if (std::getenv("VELMORA_LEVEL_PLAY_LOG"))
            std::printf("%s: %s after %d moves, %d frames\n", level->Name().c_str(), result.Emptied ? "cleared" : "NOT cleared",
                        result.Nodes, result.Frames);
        EXPECT_TRUE(result.Emptied) << level->Name() << " not cleared after " << result.Nodes << " moves";
    }
}

INSTANTIATE_TEST_SUITE_P(All, PackagedLevelPlay,
                         ::testing::Values(Database{Data::LevelDatabaseSerializer::MAIN_LEVEL_DATABASE_PATH, "Main"},
                                           Database{Data::LevelDatabaseSerializer::BONUS_LEVEL_DATABASE_PATH, "Bonus"},
                                           Database{Data::LevelDatabaseSerializer::TREASURE_HUNT_DATABASE_PATH, "TreasureHunt"},
                                           Database{Data::LevelDatabaseSerializer::TREASURE_HUNT_LAGOON_DATABASE_PATH, "TreasureHuntLagoon"}),
                         [](const ::testing::TestParamInfo<Database>& info) { return std::string(info.param.label); });

} // namespace
