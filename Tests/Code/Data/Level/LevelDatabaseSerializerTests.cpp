/*
 * Covers reading and writing level databases as JSON, with most of the weight on bad input. One
 * fixture loads a file of deliberately broken levels and checks three outcomes: a level that is
 * skipped and reported, a level that loads with a warning, and a level whose odd values are kept.
 * The other tests send a level through text and back, and check the exceptions for unusable files
 * and paths. Many checks read the captured log, which is shared by all tests, so it is cleared
 * before the load whose messages matter.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "Code/Data/Level/CoinStreakReward.h"
#include "Code/Data/Level/LevelDatabaseSerializer.h"
#include "Code/Data/Level/RankCardStreakReward.h"
#include "Code/Data/Card/ExtraCardModel.h"
#include "Code/Data/Card/RankShiftRankCardModel.h"
#include "Code/Data/Card/SuitCardModel.h"
#include "Engine/Log/Log.h"

using namespace Velmora;
using namespace Velmora::Data;
using namespace Velmora::Data::Card;
using Velmora::Engine::Log;
using Velmora::Engine::LogLevel;

namespace {

const std::filesystem::path DATA = std::filesystem::path(VELMORA_TEST_DATA) / "Level";

// Keeps the database's order, so comparing the result with a list also checks the order in which
// levels were loaded.
std::vector<std::string> Names(const LevelDatabase& db) {
    std::vector<std::string> names;
    for (const auto& level : db) names.push_back(level->Name());
    return names;
}

class BadLevelFile : public ::testing::Test {
protected:
    void SetUp() override {
        // Messages left by an earlier test could satisfy a Contains check, so they are dropped
        // before the load.
        Log::ClearCaptured();
        m_Database = LevelDatabaseSerializer::LoadFile(DATA / "BadLevels.json", &m_Report);
    }
    // The reference points into m_Database and lives only as long as the fixture. An unknown name
    // throws, which GoogleTest reports as a failure of the running test.
    const LevelDataObject& Level(const std::string& name) {
        for (const auto& level : *m_Database)
            if (level->Name() == name) return *level;
        throw std::runtime_error("no level " + name);
    }
    std::shared_ptr<LevelDatabase> m_Database;
    LevelLoadReport m_Report;
};

TEST_F(BadLevelFile, BadLevelsAreReportedByNameAndLeftOut) {
    EXPECT_EQ(m_Database->Name(), "BadLevels");
    // One bad level does not end the load: the level named Last still arrives, and the good levels
    // keep their order.
    EXPECT_EQ(Names(*m_Database),
              (std::vector<std::string>{"Good", "EmptyBoardEntry", "DescendingThresholds", "FourThresholds",
                                        "NegativeThreshold", "TextThresholds", "TwoThresholds", "Last"}));
    EXPECT_EQ(m_Report.SkippedLevels,
              (std::vector<std::string>{"UnknownRecordType", "RankZero", "RackSuitFive", "ColourThree", "AngleOverflow",
                                        "PositionText", "UnknownLevelType", "UnknownReward", "#9"}));
    // The message names the level and the path to the failing entry inside it, so an author can
    // find the record without a debugger.
    EXPECT_TRUE(Log::Contains("[LevelDatabase] BadLevels: skipped level 'UnknownRecordType': m_BoardCards[0]: unknown "
                              "card record type 'BombCardModel'",
                              LogLevel::Error));
    EXPECT_TRUE(Log::Contains("skipped level 'RankZero': m_BoardCards[0]: m_Rank out of range 1..13: 0"));
}

TEST_F(BadLevelFile, EmptyBoardRecordsAreDroppedAndRackGapsKept) {
    const auto& level = Level("EmptyBoardEntry");
    // Records 0 and 2 are dropped, so the only card left moves to index 0. The warnings still
    // count by the position in the file, not by the position after dropping.
    ASSERT_EQ(level.BoardCards().size(), 1u);
    EXPECT_EQ(level.BoardCards()[0]->TypeName(), std::string("SuitCardModel"));
    EXPECT_TRUE(Log::Contains("[LevelDatabase] BadLevels: level 'EmptyBoardEntry' board record 0 is empty; skipped",
                              LogLevel::Warning));
    EXPECT_TRUE(Log::Contains("level 'EmptyBoardEntry' board record 2 is empty; skipped"));
    const auto& good = Level("Good");
    ASSERT_EQ(good.RackedCards().size(), 2u);
    // An empty rack entry keeps its slot as a null pointer, so code that walks the racked cards
    // has to test each one.
    EXPECT_EQ(good.RackedCards()[1], nullptr);
    EXPECT_EQ(good.StarThresholds(), (std::vector<int>{100, 200, 300}));
}

TEST_F(BadLevelFile, ThresholdsAreKeptAsAuthoredUnlessTheyAreNoListOfUpToThreeScores) {
    for (const char* name : {"FourThresholds", "TextThresholds"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(Level(name).StarThresholds(), (std::vector<int>{0, 0, 0}));
        EXPECT_TRUE(Log::Contains(std::string("level '") + name + "' star thresholds", LogLevel::Warning));
    }
    EXPECT_TRUE(Log::Contains("star thresholds [1,2,3,4] are not up to three whole-number scores; using 0, 0, 0"));
    // Regression: unordered values were turned into 0, 0, 0, so the level's own example never reached play.
    EXPECT_EQ(Level("DescendingThresholds").StarThresholds(), (std::vector<int>{3000, 1000, 5000}));
    // 2000 misses 3000 but reaches 1000 in second place, so the kept order yields 2 stars; the
    // fallback 0, 0, 0 would have yielded 3.
    EXPECT_EQ(Level("DescendingThresholds").FetchStarCountForScore(2000), 2);
    EXPECT_EQ(Level("NegativeThreshold").StarThresholds(), (std::vector<int>{-5, 10, 20}));
    EXPECT_EQ(Level("TwoThresholds").StarThresholds(), (std::vector<int>{400, 900}));
    // Unordered scores are accepted silently; only a value of the wrong shape is warned about.
    EXPECT_FALSE(Log::Contains("level 'DescendingThresholds' star thresholds"));
    // A level without thresholds keeps the level's default, which counts every score as three stars.
    EXPECT_EQ(Level("Last").StarThresholds(), (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(Level("Last").FetchStarCountForScore(0), 3);
    const auto& last = Level("Last");
    EXPECT_EQ(last.Difficulty(), LevelDifficulty::SuperHard);
    EXPECT_EQ(last.LevelType(), LevelType::SideScrolling);
    EXPECT_EQ(static_cast<int>(last.BoosterAvailability()), 3);
}

// Uses values that differ from the defaults, so a field lost in writing or reading shows up as a
// difference instead of being hidden by its default.
TEST(LevelDatabaseSerializer, LevelRoundTripsWithEveryField) {
    auto shift = std::make_shared<RankShiftRankCardModel>(CardFace::From(CardSuit::Spades, CardRank::Two));
    shift->SetShiftDirection(-1);
    shift->SetPosition({-0.75f, 1.5f});
    shift->SetAngle(-12.5f);
    shift->SetBehaviours({CardBehaviourType::FaceUp});
    // The null rack entry checks that a gap survives the trip as well.
    auto level = LevelDataObject::Create({shift, std::make_shared<ExtraCardModel>()},
                                         {std::make_shared<SuitCardModel>(), nullptr});
    level->SetName("Round Trip");
    level->SetBoosterAvailability(BoosterType::Windmill | BoosterType::ClearFaceUps);
    level->SetDifficulty(LevelDifficulty::Hard);
    level->SetAdvantages(0.25f, 0.5f);
    level->SetStarThresholds({800, 1600, 2600});
    auto coins = std::make_shared<CoinStreakReward>();
    coins->SetCount(25);
    coins->SetStreakTarget(4);
    auto ranks = std::make_shared<RankCardStreakReward>();
    ranks->SetCount(1);
    ranks->SetStreakTarget(6);
    level->SetStreakCyclerInput(StreakCyclerInputModel({coins}, {ranks}));
    LevelDatabase db("Trip");
    db.AddLevel(level);

    LevelLoadReport report;
    // Dumping to text and parsing again puts the values through real JSON text instead of handing
    // the same in-memory tree back. The name "unused" must not win over the name stored in the
    // document, which is why Trip is expected at the end.
    const auto back = LevelDatabaseSerializer::Read(nlohmann::json::parse(LevelDatabaseSerializer::Write(db).dump()),
                                                    "unused", &report);
    EXPECT_TRUE(report.Clean());
    ASSERT_EQ(back->Count(), 1);
    const auto& read = *back->GetLevels()[0];
    EXPECT_EQ(read.ToString(), level->ToString());
    // 0.25 and 0.5 are exact in binary, so they can be compared without a tolerance.
    EXPECT_EQ(read.RackAdvantage(), 0.25f);
    EXPECT_EQ(read.BoardAdvantage(), 0.5f);
    ASSERT_EQ(read.StreakCyclerInput().PrimaryRewards().size(), 1u);
    EXPECT_TRUE(read.StreakCyclerInput().PrimaryRewards()[0]->OfType<CoinStreakReward>());
    EXPECT_EQ(read.StreakCyclerInput().PrimaryRewards()[0]->Count(), 25);
    EXPECT_EQ(read.StreakCyclerInput().CycledRewards()[0]->StreakTarget(), 6);
    EXPECT_EQ(back->Name(), "Trip");
}

TEST(LevelDatabaseSerializer, UnreadableFilesThrowTheNotFoundMessage) {
    Log::ClearCaptured();
    const auto missing = DATA / "NoSuchDatabase.json";
    // EXPECT_THROW checks only the exception's type; catching it by hand lets the message be
    // compared too. FAIL covers the case where nothing is thrown.
    try {
        LevelDatabaseSerializer::LoadFile(missing);
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()), "no LevelDatabase found at path " + missing.string());
    }
    EXPECT_THROW(LevelDatabaseSerializer::LoadFile(DATA / "Truncated.json"), std::runtime_error);
    EXPECT_TRUE(Log::Contains("[LevelDatabase] failed to read", LogLevel::Error));
    // This text is valid JSON, so the refusal comes from its type field and not from parsing.
    EXPECT_THROW(LevelDatabaseSerializer::Read(nlohmann::json::parse(R"({"type":"Other","Levels":[]})"), "x"),
                 std::runtime_error);
}

// A warning about a level's thresholds printed the whole value, however large (and a deep one overflowed the
// stack while being printed); it now carries a short excerpt and the level still loads with the default.
TEST(LevelDatabaseSerializer, ThresholdWarningCarriesAShortExcerpt) {
    Log::ClearCaptured();
    std::string thresholds = "[";
    // Builds [[0],[1],...,[99999]], about 789,000 characters; the first element gets no comma
    // before it. It is a list, but not one of whole numbers, so it takes the warning path.
    for (int i = 0; i < 100000; ++i) thresholds += (i ? ",[" : "[") + std::to_string(i) + "]";
    thresholds += "]";
    const auto db = LevelDatabaseSerializer::FromText(
        R"({"type": "LevelDatabase", "Levels": [{"name": "Wide", "starThresholds": )" + thresholds + "}]}", "x");
    ASSERT_EQ(Names(*db), std::vector<std::string>{"Wide"});
    EXPECT_EQ(db->FetchLevelByIndex(0)->StarThresholds(), (std::vector<int>{0, 0, 0}));
    // Exactly one warning may quote the value, and the excerpt must begin with the value's first
    // elements. The length limit is then applied to everything that was logged.
    ASSERT_EQ(Log::Count("star thresholds [[0],[1],[2]"), 1);
    for (const auto& entry : Log::Captured()) EXPECT_LT(entry.text.size(), 300u);
}

TEST(LevelDatabaseSerializer, AssetPathsStayUnderTheRoot) {
    // The first path climbs out and back to a database that does exist, so its refusal comes from
    // the climb and not from a missing file. The others are an absolute path, an empty one, and
    // one that climbs only after entering a folder.
    for (const char* path : {"../Level/BadLevels", "/etc/passwd", "", "Level/../../x"}) {
        SCOPED_TRACE(path);
        try {
            LevelDatabaseSerializer::LoadAsset(DATA, path);
            FAIL();
        } catch (const std::runtime_error& e) {
            // The message repeats the path as it was asked for, not the path joined to the root.
            EXPECT_EQ(std::string(e.what()), std::string("no LevelDatabase found at path ") + path);
        }
    }
    // Asset paths are given without the .json extension, unlike the file names passed to LoadFile.
    EXPECT_EQ(LevelDatabaseSerializer::LoadAsset(DATA.parent_path(), "Level/BadLevels")->Name(), "BadLevels");
}

} // namespace
