/*
 * Holds the shipped level databases to their content rules by loading the real assets. A
 * parameterized test checks each database for a complete load, unique names, rising star
 * thresholds, card placement and matching locks and keys. A second test follows the main levels in
 * order to see when each card kind, behaviour and booster first appears. The last one searches the
 * simplest levels for a full solution, using the same clear rules and cover test that other code
 * relies on.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <functional>
#include <map>
#include <tuple>
#include <set>

#include "Code/Data/Level/LevelDatabaseSerializer.h"
#include "Code/Data/Card/ClearRules.h"
#include "Code/Data/Card/KeyCardModel.h"
#include "Code/Data/Card/LockCardModel.h"
#include "Code/Data/Card/RankCardModel.h"
#include "tools/levelplay/RecordCover.h"
#include "Tests/Support/PackagedAssets.h"

using namespace Velmora;
using namespace Velmora::Data;
using namespace Velmora::Data::Card;
using Velmora::Data::Card::CardBehaviourType;
using Velmora::Data::Card::CardKind;

namespace {

const std::filesystem::path ASSETS = Tests::PackagedAssetsFolder();

// One database and the fewest levels it may hold, so levels can be added without touching the
// table.
struct Packaged {
    const char* path;
    int minimum;
};

class PackagedDatabase : public ::testing::TestWithParam<Packaged> {};

TEST_P(PackagedDatabase, LoadsInFullAndEveryLevelPassesValidation) {
    LevelLoadReport report;
    const auto db = LevelDatabaseSerializer::LoadAsset(ASSETS, GetParam().path, &report);
    // The message is evaluated only when the check fails, so front() is not called on the empty
    // lists of a clean report.
    EXPECT_TRUE(report.Clean()) << (report.SkippedLevels.empty() ? report.Warnings.front() : report.SkippedLevels.front());
    EXPECT_GE(db->Count(), GetParam().minimum);
    std::set<std::string> names;
    for (const auto& level : *db) {
        SCOPED_TRACE(level->Name());
        // insert reports false for a name already in the set, which is how a duplicate is found.
        EXPECT_TRUE(names.insert(level->Name()).second);
        // Stops the test here if the count is wrong, because the checks below index all three
        // thresholds.
        ASSERT_EQ(level->StarThresholds().size(), 3u);
        EXPECT_GT(level->StarThresholds()[0], 0);
        EXPECT_LT(level->StarThresholds()[0], level->StarThresholds()[1]);
        EXPECT_LT(level->StarThresholds()[1], level->StarThresholds()[2]);
        EXPECT_GE(level->BoardCards().size(), 6u);
        ASSERT_FALSE(level->RackedCards().empty());
        ASSERT_NE(level->RackedCards()[0], nullptr);
        // The first rack card is the start card, so it must be of a kind that board cards can be
        // cleared onto.
        EXPECT_TRUE(ClearRules::IsClearableTop(level->RackedCards()[0]->Kind()));
        for (const auto& record : level->BoardCards()) {
            // Whole cards stay inside the board area that the table camera frames (a little slack for the
            // tilt of single cards); a side-scrolling board runs on to the right.
            const Engine::Vector2 p = record->Position();
            const float r = record->Angle() * 3.14159265f / 180.0f;
            // Half the width and height of the upright box around a tilted card that is 1 wide and
            // 1.55 tall. At 0 degrees this gives 0.5 and 0.775, at 90 degrees the two swap, and at
            // 30 degrees they are about 0.82 and 0.92.
            const float ex = 0.5f * std::abs(std::cos(r)) + 0.775f * std::abs(std::sin(r));
            const float ey = 0.5f * std::abs(std::sin(r)) + 0.775f * std::abs(std::cos(r));
            // With the slack included, an untilted card's centre may lie at x from -4.21 to 4.21
            // and at y from -1.085 to 2.085.
            EXPECT_GE(p.x - ex, -4.65f - 0.06f);
            if (level->LevelType() != Data::LevelType::SideScrolling) EXPECT_LE(p.x + ex, 4.65f + 0.06f);
            EXPECT_GE(p.y - ey, -1.8f - 0.06f);
            EXPECT_LE(p.y + ey, 2.8f + 0.06f);
            EXPECT_NE(record->Kind(), CardKind::TornadoCard);
            EXPECT_NE(record->Kind(), CardKind::WindmillCard);
        }
        // Compares the counts only; whether a key can be reached before its lock is not examined.
        EXPECT_EQ(level->BoardCardsOfType<Card::LockCardModel>().size(), level->BoardCardsOfType<Card::KeyCardModel>().size());
    }
}

INSTANTIATE_TEST_SUITE_P(All, PackagedDatabase,
                         ::testing::Values(Packaged{LevelDatabaseSerializer::MAIN_LEVEL_DATABASE_PATH, 100},
                                           Packaged{LevelDatabaseSerializer::BONUS_LEVEL_DATABASE_PATH, 30},
                                           Packaged{LevelDatabaseSerializer::TREASURE_HUNT_DATABASE_PATH, 12},
                                           Packaged{LevelDatabaseSerializer::TREASURE_HUNT_LAGOON_DATABASE_PATH, 12}),
                         [](const ::testing::TestParamInfo<Packaged>& info) {
                             // The last part of the path becomes the test's name, so two databases
                             // in the table must not share it.
                             std::string name = std::filesystem::path(info.param.path).filename().string();
                             // Test names are letters and digits only.
                             std::erase_if(name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); });
                             return name;
                         });

TEST(PackagedDatabase, MainLevelsIntroduceEveryKindAndBehaviourOneAtATime) {
    const auto db = LevelDatabaseSerializer::LoadAsset(ASSETS, LevelDatabaseSerializer::MAIN_LEVEL_DATABASE_PATH);
    std::map<std::string, int> firstSeen;
    // emplace leaves an existing entry alone, so the map keeps the first level in which something
    // was seen.
    auto see = [&](const std::string& what, int level) { firstSeen.emplace(what, level); };
    int level = 0;
    for (const auto& l : *db) {
        ++level;
        for (const auto& record : l->BoardCards()) {
            see(CardKindName(record->Kind()), level);
            // Behaviours are keyed by their enum number, so renumbering the enum means changing
            // the expected list below.
            for (auto b : record->Behaviours()) see("behaviour " + std::to_string(static_cast<int>(b)), level);
        }
        for (const auto& record : l->RackedCards())
            if (record) see(CardKindName(record->Kind()), level);
        if (HasBooster(l->BoosterAvailability(), BoosterType::Windmill)) see("windmill booster", level);
    }
    const char* expected[] = {"WildCard", "behaviour 1", "MegaCard", "SuitCard", "behaviour 0", "ColorCard",
                              "behaviour 2", "RankShiftRankCard", "LockCard", "ExtraCard", "TornadoCard",
                              "windmill booster"};
    int previous = firstSeen.at("RankCard");
    for (const char* what : expected) {
        ASSERT_TRUE(firstSeen.count(what)) << what;
        // Strictly greater means no two entries of the list may first appear in the same level.
        EXPECT_GT(firstSeen.at(what), previous) << what;
        previous = firstSeen.at(what);
    }
    // The key is left out of the list above because it arrives together with the lock, which the
    // strict order would reject.
    EXPECT_EQ(firstSeen.at("KeyCard"), firstSeen.at("LockCard"));
    // Levels grow: the last ten are larger on average than the first ten.
    auto size = [&](int from) {
        std::size_t total = 0;
        for (int i = from; i < from + 10; ++i) total += db->GetLevels()[static_cast<std::size_t>(i)]->BoardCards().size();
        return total;
    };
    // Both sums cover ten levels, so comparing them compares the averages; the last ten must hold
    // more than twice as many cards.
    EXPECT_GT(size(db->Count() - 10), 2 * size(0));
}

using Tools::RecordHides;

// Depth-first search over every order of clearing and drawing, returning true at the first one
// that empties the board. Board cards are bits of a 64-bit mask, so a board may have at most 64 of
// them, and the rack needs a first card and no null entries.
bool Clearable(const LevelDataObject& level) {
    const auto& board = level.BoardCards();
    const auto& rack = level.RackedCards();
    const std::size_t n = board.size();
    std::vector<std::uint64_t> coveredBy(n, 0);
    // Only later records are tested as covers, since a later record lies above an earlier one. Bit
    // j of coveredBy[i] means card j must go before card i can be played.
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = i + 1; j < n; ++j)
            if (RecordHides(*board[j], *board[i])) coveredBy[i] |= 1ull << j;
    std::set<std::tuple<std::uint64_t, std::size_t, int>> seen;
    // top: board index, or -1 - rack index.
    std::function<bool(std::uint64_t, std::size_t, int)> search = [&](std::uint64_t removed, std::size_t drawn, int top) {
        // All n low bits set means the board is empty, for example 0b111 for three cards. 64 is
        // handled apart because shifting a 64-bit value by 64 is undefined.
        if (removed == (n == 64 ? ~0ull : (1ull << n) - 1)) return true;
        // Each move adds a removed card or a drawn one, so a state never leads back to itself.
        // Meeting it again means it was already searched without success.
        if (!seen.insert({removed, drawn, top}).second) return false;
        // Negative values name rack cards: -1 is rack[0] and -2 is rack[1], which leaves 0 and up
        // for board cards.
        const CardModel& topCard = top >= 0 ? *board[static_cast<std::size_t>(top)] : *rack[static_cast<std::size_t>(-1 - top)];
        for (std::size_t i = 0; i < n; ++i) {
            // A card stays blocked while any of its covers remains: covers 0b110 with 0b010
            // removed leave 0b100.
            if ((removed >> i) & 1 || (coveredBy[i] & ~removed)) continue;
            if (ClearRules::Decide(topCard.ToClearSubject(), board[i]->ToClearSubject()) !=
                ClearRules::Verdict::Accepted)
                continue;
            // The cleared card becomes the new top card, and the rack is left as it was.
            if (search(removed | (1ull << i), drawn, static_cast<int>(i))) return true;
        }
        // Drawing is tried once no clear from this state has led to a solution. With drawn at 1
        // the next top is rack[1], written as -2.
        return drawn < rack.size() && search(removed, drawn + 1, -1 - static_cast<int>(drawn));
    };
    // Starts with rack[0] already turned up, so one card counts as drawn.
    return search(0, 1, -1);
}

// Levels whose cards all follow the plain clear rule (no behaviours, no lock, key, extra or rank-shift
// cards, nothing but rank cards in the rack) can be cleared with the rack they come with.
TEST(PackagedDatabase, PlainLevelsCanBeClearedWithTheirRack) {
    int checked = 0;
    for (const char* path : {LevelDatabaseSerializer::MAIN_LEVEL_DATABASE_PATH, LevelDatabaseSerializer::BONUS_LEVEL_DATABASE_PATH,
                             LevelDatabaseSerializer::TREASURE_HUNT_DATABASE_PATH, LevelDatabaseSerializer::TREASURE_HUNT_LAGOON_DATABASE_PATH}) {
        const auto db = LevelDatabaseSerializer::LoadAsset(ASSETS, path);
        for (const auto& level : *db) {
            bool plain = true;
            for (const auto& r : level->BoardCards())
                plain = plain && r->Behaviours().empty() && ClearRules::IsClearableTop(r->Kind()) &&
                        r->Kind() != CardKind::RankShiftRankCard;
            // A null rack entry also makes a level not plain, which keeps Clearable from
            // dereferencing one.
            for (const auto& r : level->RackedCards()) plain = plain && r && r->Kind() == CardKind::RankCard;
            if (!plain) continue;
            SCOPED_TRACE(level->Name());
            EXPECT_TRUE(Clearable(*level));
            ++checked;
        }
    }
    // Without this minimum the test would pass even if the filter let no level through.
    EXPECT_GE(checked, 5);
}

} // namespace
