#include <gtest/gtest.h>

#include <map>
#include <set>

#include "Code/Data/Level/LevelDatabaseSerializer.h"
#include "Code/Game/Card/Model/ClearRules.h"
#include "Code/Game/Card/Model/KeyCardModel.h"
#include "Code/Game/Card/Model/LockCardModel.h"

using namespace Velmora;
using namespace Velmora::Data;
using namespace Velmora::Data::Card;
using Velmora::Game::CardBehaviourType;
using Velmora::Game::CardKind;

namespace {

const std::filesystem::path ASSETS = std::filesystem::path(VELMORA_TEST_DATA).parent_path().parent_path() / "Assets";

struct Packaged {
    const char* path;
    int minimum;
};

class PackagedDatabase : public ::testing::TestWithParam<Packaged> {};

TEST_P(PackagedDatabase, LoadsInFullAndEveryLevelPassesValidation) {
    LevelLoadReport report;
    const auto db = LevelDatabaseSerializer::LoadAsset(ASSETS, GetParam().path, &report);
    EXPECT_TRUE(report.Clean()) << (report.SkippedLevels.empty() ? report.Warnings.front() : report.SkippedLevels.front());
    EXPECT_GE(db->Count(), GetParam().minimum);
    std::set<std::string> names;
    for (const auto& level : *db) {
        SCOPED_TRACE(level->Name());
        EXPECT_TRUE(names.insert(level->Name()).second);
        ASSERT_EQ(level->StarThresholds().size(), 3u);
        EXPECT_GT(level->StarThresholds()[0], 0);
        EXPECT_LT(level->StarThresholds()[0], level->StarThresholds()[1]);
        EXPECT_LT(level->StarThresholds()[1], level->StarThresholds()[2]);
        EXPECT_GE(level->BoardCards().size(), 6u);
        ASSERT_FALSE(level->RackedCards().empty());
        ASSERT_NE(level->RackedCards()[0], nullptr);
        EXPECT_TRUE(Game::ClearRules::IsClearableTop(level->RackedCards()[0]->Kind()));
        for (const auto& record : level->BoardCards()) {
            // Card centres stay inside the visible board area.
            EXPECT_GE(record->Position().x, -1.8f);
            EXPECT_LE(record->Position().x, 1.8f);
            EXPECT_GE(record->Position().y, -1.2f);
            EXPECT_LE(record->Position().y, 2.6f);
            EXPECT_NE(record->Kind(), CardKind::TornadoCard);
            EXPECT_NE(record->Kind(), CardKind::WindmillCard);
        }
        EXPECT_EQ(level->BoardCardsOfType<Card::LockCardModel>().size(), level->BoardCardsOfType<Card::KeyCardModel>().size());
    }
}

INSTANTIATE_TEST_SUITE_P(All, PackagedDatabase,
                         ::testing::Values(Packaged{LevelDatabaseSerializer::MAIN_LEVEL_DATABASE_PATH, 100},
                                           Packaged{LevelDatabaseSerializer::BONUS_LEVEL_DATABASE_PATH, 30},
                                           Packaged{LevelDatabaseSerializer::TREASURE_HUNT_DATABASE_PATH, 12}));

TEST(PackagedDatabase, MainLevelsIntroduceEveryKindAndBehaviourOneAtATime) {
    const auto db = LevelDatabaseSerializer::LoadAsset(ASSETS, LevelDatabaseSerializer::MAIN_LEVEL_DATABASE_PATH);
    std::map<std::string, int> firstSeen;
    auto see = [&](const std::string& what, int level) { firstSeen.emplace(what, level); };
    int level = 0;
    for (const auto& l : *db) {
        ++level;
        for (const auto& record : l->BoardCards()) {
            see(Game::CardKindName(record->Kind()), level);
            for (auto b : record->Behaviours()) see("behaviour " + std::to_string(static_cast<int>(b)), level);
        }
        for (const auto& record : l->RackedCards())
            if (record) see(Game::CardKindName(record->Kind()), level);
        if (HasBooster(l->BoosterAvailability(), BoosterType::Windmill)) see("windmill booster", level);
    }
    const char* expected[] = {"WildCard", "behaviour 1", "MegaCard", "SuitCard", "behaviour 0", "ColorCard",
                              "behaviour 2", "RankShiftRankCard", "LockCard", "ExtraCard", "TornadoCard",
                              "windmill booster"};
    int previous = firstSeen.at("RankCard");
    for (const char* what : expected) {
        ASSERT_TRUE(firstSeen.count(what)) << what;
        EXPECT_GT(firstSeen.at(what), previous) << what;
        previous = firstSeen.at(what);
    }
    EXPECT_EQ(firstSeen.at("KeyCard"), firstSeen.at("LockCard"));
    // Levels grow: the last ten are larger on average than the first ten.
    auto size = [&](int from) {
        std::size_t total = 0;
        for (int i = from; i < from + 10; ++i) total += db->GetLevels()[static_cast<std::size_t>(i)]->BoardCards().size();
        return total;
    };
    EXPECT_GT(size(db->Count() - 10), 2 * size(0));
}

} // namespace
