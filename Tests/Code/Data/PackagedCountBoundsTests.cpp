// Packaged counts that size work or memory (a streak's target, a reward's count, a task's cost, a rival's
// sessions and games, a level's board and rack) are refused beyond their bounds, naming the file and the
// value: a streak target of 2147483647 once built a third of a million meter entries at level start.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "Code/Campaigns/StreakTournament/StreakTournamentConfig.h"
#include "Code/Config/ConfigException.h"
#include "Code/Data/Card/CardModelFormatError.h"
#include "Code/Data/Level/CardListReader.h"
#include "Code/Data/Level/LevelReadLog.h"
#include "Code/Data/Level/LevelReader.h"
#include "Code/Data/Level/StreakRewardAssets.h"
#include "Code/Restoration/RestorationAreaProvider.h"
#include "Engine/Log/Log.h"
#include "Tests/Support/TempFolder.h"

namespace Velmora::Tests {
namespace {

using Engine::Log;
using Json = nlohmann::json;

// Reward assets are refused one entry at a time: the good entry still loads, and each refused one
// leaves a log line with its name, field and value.
TEST(PackagedCountBounds, StreakRewardAssetsBeyondTheirBoundsAreLeftOutByName) {
    Testing::TempFolder folder;
    std::filesystem::create_directories(folder.File("StreakRewards"));
    // The first bad value is the largest signed 32-bit number. The second does not fit 32 bits at
    // all: cut down to them, 5000000000 would become 705032704, so the log has to show the number
    // as written in the file.
    std::ofstream(folder.File("StreakRewards/StreakRewards.json")) << R"({"rewards": [
        {"name": "Huge target", "type": "CoinStreakReward", "m_Count": 10, "m_StreakTarget": 2147483647},
        {"name": "Wide count", "type": "CoinStreakReward", "m_Count": 5000000000, "m_StreakTarget": 5},
        {"name": "Fine", "type": "CoinStreakReward", "m_Count": 10, "m_StreakTarget": 5}]})";
    // The list is static and shared by the whole test program, so it is emptied before the load
    // and again at the end, where "Fine" would otherwise stay behind for later tests.
    Data::StreakRewardAssets::ResetForTests();
    Log::ClearCaptured();
    Data::StreakRewardAssets::LoadUnder(folder.Path().string());
    const auto& all = Data::StreakRewardAssets::All();
    // An assertion that stops the test, because the next line indexes the first element.
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0].Name, "Fine");
    EXPECT_TRUE(Log::Contains("StreakRewards/StreakRewards.json: entry 'Huge target' left out: m_StreakTarget 2147483647"));
    EXPECT_TRUE(Log::Contains("entry 'Wide count' left out: m_Count 5000000000"));
    Data::StreakRewardAssets::ResetForTests();
}

// A level is refused as a whole by an exception, unlike a reward asset, which is only left out of
// its list.
TEST(PackagedCountBounds, ALevelsStreakTargetBoardAndRackAreBounded) {
    Data::LevelReadLog log("MainLevelDatabase", nullptr);
    struct Case {
        Json level;
        const char* says;
    };
    Json target = Json::parse(R"({"m_StreakCyclerInput": {"m_PrimaryRewards": [{"type": "CoinStreakReward", "m_Count": 1, "m_StreakTarget": 2147483647}]}})");
    Json board = Json::object(), rack = Json::object();
    board["m_BoardCards"] = Json::array();
    // The loop runs up to and including MAX_CARDS and so adds 201 entries, the smallest number
    // that must be refused. Null entries will do, since the error expected is about the count and
    // not about a card.
    for (int i = 0; i <= Data::CardListReader::MAX_CARDS; ++i) board["m_BoardCards"].push_back(nullptr);
    rack["m_RackedCards"] = Json::array();
    for (int i = 0; i <= Data::CardListReader::MAX_CARDS; ++i) rack["m_RackedCards"].push_back(nullptr);
    for (const Case& c : {Case{target, "m_StreakTarget 2147483647 is out of range 0..100"},
                          Case{board, "m_BoardCards holds 201 cards, more than 200"},
                          Case{rack, "m_RackedCards holds 201 cards, more than 200"}}) {
        try {
            Data::LevelReader::Read(c.level, "L1", log);
            // Reached only when Read accepts the level; without it a level that is let through
            // would pass the test unnoticed.
            ADD_FAILURE() << c.says;
        } catch (const Data::Card::CardModelFormatError& e) {
            // Looks for the text inside the message, so that the reader may put more around it.
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
        }
    }
}

// Both readers throw ConfigException, and the message has to carry the file name passed to Read as
// well as the refused value, so that the bad entry can be found from the error alone.
TEST(PackagedCountBounds, ATasksCostAndARivalsSessionsAreBounded) {
    try {
        // A cost of 2000000000 still fits a signed 32-bit integer, so only a check against a bound
        // can refuse it, not a failed conversion.
        Restoration::RestorationAreaProvider::Read(R"({"m_Areas": [{"m_Identifier": "a", "m_RestorationTasks": {"m_Branches": [
            {"m_Task": {"m_UniqueIdentifier": "t", "m_Title": "T", "m_Cost": 2000000000}}]}}]})", "main.json");
        ADD_FAILURE();
    } catch (const Config::ConfigException& e) {
        EXPECT_NE(std::string(e.what()).find("main.json"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("2000000000"), std::string::npos) << e.what();
    }
    // Each field gets a configuration of its own; put together, the first refusal would hide
    // whether the other three are checked.
    for (const char* field : {"SPD", "GPS", "SPDRangeMax", "GPSRangeMin"}) {
        Json config = Json::object();
        config["m_ParticipantTemplateTop"] = Json::object({{field, 2147483647}});
        try {
            Data::Campaign::StreakTournamentConfig::Read(config, "tournament.json");
            ADD_FAILURE() << field;
        } catch (const Config::ConfigException& e) {
            // The message is checked for file and value only; the field name appears just in this
            // test's own failure text.
            EXPECT_NE(std::string(e.what()).find("tournament.json"), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find("2147483647"), std::string::npos) << e.what();
        }
    }
}

} // namespace
} // namespace Velmora::Tests
