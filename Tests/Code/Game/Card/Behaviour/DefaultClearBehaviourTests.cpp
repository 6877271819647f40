/*
 * Checks which cards may be laid on the top card of the cleared pile. A table pairs six pile tops
 * with the same sixteen loose candidates, and each top carries a string with one expected answer
 * per candidate, matched by index. For every pair the test asks the static rule on the table
 * first, then a behaviour object's own check, and counts captured log lines after each. The log is
 * emptied before each question, so a count belongs to that question alone. A last test asks the
 * same candidates while the pile has no top.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Code/Data/Card/ColorCardModel.h"
#include "Code/Data/Card/ExtraCardModel.h"
#include "Code/Data/Card/KeyCardModel.h"
#include "Code/Data/Card/LockCardModel.h"
#include "Code/Data/Card/MegaCardModel.h"
#include "Code/Data/Card/RankShiftRankCardModel.h"
#include "Code/Data/Card/SuitCardModel.h"
#include "Code/Data/Card/TornadoCardCardModel.h"
#include "Code/Data/Card/WindmillCardModel.h"
#include "Code/Game/Card/Behaviour/DefaultClearBehaviour.h"
#include "Code/Game/Card/CardTemplates.h"
#include "Code/Game/GameMode/Table/CardTable.h"
#include "Engine/Log/Log.h"
#include "Tests/Code/Game/Card/TableScenarioSupport.h"

namespace Velmora::Tests {
namespace {

using Data::Card::CardModel;
using Data::Card::CardRank;
using Data::Card::CardSuit;
using Data::Card::SuitColor;
using Record = std::shared_ptr<const CardModel>;

// Starts and ends with a space because it is joined between the top's name and the candidate's
// name. Counting this fragment alone finds a missing-rule line for whichever cards it names.
const std::string NO_RULE = " can't validate clear potential with ";

Record RankOf(CardSuit suit, CardRank rank) { return std::make_shared<Data::Card::RankCardModel>(Data::Card::CardFace::From(suit, rank)); }
Record ShiftOf(CardSuit suit, CardRank rank) {
    auto record = std::make_shared<Data::Card::RankShiftRankCardModel>();
    record->SetSuit(suit);
    record->SetRank(rank);
    // Must not be 0: a card made from a zero direction gets a random one and logs an error, so the
    // expected dump "dir: 1" would no longer hold.
    record->SetShiftDirection(1);
    return record;
}
// Either face may satisfy a rule, which is why the two are chosen to differ. Five of Clubs with
// Nine of Hearts goes on an Eight through the Nine and on a black colour card through the Clubs.
Record MegaOf(CardSuit suitA, CardRank rankA, CardSuit suitB, CardRank rankB) {
    auto record = std::make_shared<Data::Card::MegaCardModel>();
    record->SetSuitA(suitA);
    record->SetRankA(rankA);
    record->SetSuitB(suitB);
    record->SetRankB(rankB);
    return record;
}
Record SuitOf(CardSuit suit) {
    auto record = std::make_shared<Data::Card::SuitCardModel>();
    record->SetSuit(suit);
    return record;
}
Record ColorOf(SuitColor color) {
    auto record = std::make_shared<Data::Card::ColorCardModel>();
    record->SetColor(color);
    return record;
}
Record ExtraOf(int count) {
    auto record = std::make_shared<Data::Card::ExtraCardModel>();
    record->SetCardCount(count);
    return record;
}

// The name is also given to the card's object, so it turns up in the expected log line as well as
// in the failure trace.
struct Candidate {
    const char* name;
    Record record;
    bool pileable; // a kind that can lie on the cleared pile
};

// The candidates, in the order of every top's answers below.
std::vector<Candidate> Candidates() {
    // Position matters here: entry i is judged by letter i of every answers string. Adding,
    // removing or moving an entry means editing all the strings in Tops() the same way.
    return {
        {"Rank9S", RankOf(CardSuit::Spades, CardRank::Nine), true},
        {"RankQH", RankOf(CardSuit::Hearts, CardRank::Queen), true},
        {"Shift7D", ShiftOf(CardSuit::Diamonds, CardRank::Seven), true},
        {"Shift2C", ShiftOf(CardSuit::Clubs, CardRank::Two), true},
        {"Mega5C9H", MegaOf(CardSuit::Clubs, CardRank::Five, CardSuit::Hearts, CardRank::Nine), true},
        {"MegaKD4D", MegaOf(CardSuit::Diamonds, CardRank::King, CardSuit::Diamonds, CardRank::Four), true},
        {"SuitH", SuitOf(CardSuit::Hearts), true},
        {"SuitC", SuitOf(CardSuit::Clubs), true},
        {"ColorRed", ColorOf(SuitColor::Red), true},
        {"ColorBlack", ColorOf(SuitColor::Black), true},
        {"Wild", std::make_shared<Data::Card::WildCardModel>(), true},
        {"Extra", ExtraOf(2), false},
        {"Key", std::make_shared<Data::Card::KeyCardModel>(), false},
        {"Lock", std::make_shared<Data::Card::LockCardModel>(), false},
        {"Tornado", std::make_shared<Data::Card::TornadoCardCardModel>(), false},
        {"Windmill", std::make_shared<Data::Card::WindmillCardModel>(), false},
    };
}

struct TopCase {
    const char* name;
    Record record;
    const char* shown; // the top's text dump once on the pile
    // One letter per candidate: A accepted, R refused by its rule, N refused for want of a rule (logged).
    const char* answers;
};

// googletest finds this overload through the parameter's namespace and uses it when it reports a
// parameter. Without it the report would show the raw bytes of the struct.
void PrintTo(const TopCase& c, std::ostream* os) { *os << c.name; }

// To read a row, take Mega3CJD with "RARARARAAAANNNNN": Nine of Spades is next to neither Three
// nor Jack (R), Queen of Hearts is next to the Jack (A), and both colours are accepted because one
// face is black and the other red. Shift8H has the same string as Rank8H, so a shift card on top
// is judged by the rank it shows and its direction plays no part.
std::vector<TopCase> Tops() {
    return {
        {"Rank8H", RankOf(CardSuit::Hearts, CardRank::Eight), "RankCard(rank: Eight, suit: Hearts)", "ARARARARARANNNNN"},
        {"Shift8H", ShiftOf(CardSuit::Hearts, CardRank::Eight), "RankShiftCard(rank: Eight, suit: Hearts, dir: 1)", "ARARARARARANNNNN"},
        {"Mega3CJD", MegaOf(CardSuit::Clubs, CardRank::Three, CardSuit::Diamonds, CardRank::Jack), "MegaCard(Three, Clubs, Jack, Diamonds)", "RARARARAAAANNNNN"},
        {"SuitH", SuitOf(CardSuit::Hearts), "SuitCard(Hearts)", "RARRARARARANNNNN"},
        {"ColorBlack", ColorOf(SuitColor::Black), "ColorCard(Black)", "ARRAARRAAAANNNNN"},
        {"Wild", std::make_shared<Data::Card::WildCardModel>(), "WildCard", "AAAAAAAAAAAAAAAA"},
    };
}

// The pile's top drawn from the rack by the table's own settlement; candidates are loose cards of every kind.
class DefaultClearBehaviourTest : public TableScenario {
protected:
    void SetUp() override {
        TableScenario::SetUp();
        // Comes after the base set-up and before any call to MakeCandidates, which creates cards
        // of all the listed kinds and not only those the table deals.
        Game::CardTemplates::RegisterAll();
    }
    std::vector<Game::CardEntity*> MakeCandidates(const std::vector<Candidate>& candidates) {
        std::vector<Game::CardEntity*> cards;
        for (const auto& c : candidates) {
            Game::CardEntity* card = Game::CardTemplates::CreateFromRecord(*c.record);
            // The missing-rule log line identifies cards by object name, so the expected text can
            // only be built if each card carries its candidate name.
            card->Owner().SetName(c.name);
            cards.push_back(card);
        }
        return cards;
    }
};

// Adds the parameter on top of the plain fixture, so the empty-pile test can use the same helpers
// without being run once per top.
class DefaultClearBehaviourTable : public DefaultClearBehaviourTest, public ::testing::WithParamInterface<TopCase> {};

TEST_P(DefaultClearBehaviourTable, EveryCandidateKindIsAnsweredForTheTopsKind) {
    const TopCase& top = GetParam();
    // The rack holds nothing but the top under test, so the settlement's first draw has to put
    // that card on the pile.
    BuildAndSettle({Rank(CardSuit::Spades, CardRank::King, 2, 0)}, {top.record});
    Game::CardEntity* pileTop = Game::ClearedCardCollection::ClearableTargetCard();
    ASSERT_NE(pileTop, nullptr);
    EXPECT_EQ(pileTop->ToString(), top.shown);
    // Gives the top a fixed name for the log comparison below, whatever its kind.
    pileTop->Owner().SetName("Top");

    const std::vector<Candidate> candidates = Candidates();
    // Stops the test before the loop, where a string that is too short would be indexed past its
    // end.
    ASSERT_EQ(std::string(top.answers).size(), candidates.size());
    std::vector<Game::CardEntity*> cards = MakeCandidates(candidates);
    for (size_t i = 0; i < candidates.size(); ++i) {
        SCOPED_TRACE(std::string(top.name) + " <- " + candidates[i].name);
        const char answer = top.answers[i];
        Game::CardEntity& card = *cards[i];

        Engine::Log::ClearCaptured();
        EXPECT_EQ(Game::CardTable::Clearable(card), answer == 'A');
        // For the Extra candidate this gives "<color=yellow>Top can't validate clear potential
        // with Extra</color>".
        const std::string line = "<color=yellow>Top" + NO_RULE + candidates[i].name + "</color>";
        EXPECT_EQ(Engine::Log::Count(line), answer == 'N' ? 1 : 0);
        if (answer == 'N') EXPECT_TRUE(Engine::Log::Contains(line, Engine::LogLevel::Information));
        // The full line was counted above; counting the fragment as well shows that no second line
        // was logged with other names in it.
        EXPECT_EQ(Engine::Log::Count(NO_RULE), answer == 'N' ? 1 : 0);

        // A tap asks the same rule and, first, whether the card can lie on the pile at all (asking nothing else).
        Engine::Log::ClearCaptured();
        Game::DefaultClearBehaviour tap;
        // The two checks differ for kinds that cannot lie on the pile. A Wild top accepts Extra by
        // rule, yet the tap refuses it. In the current table every N belongs to such a kind, so
        // the tap is expected to log nothing in any row.
        EXPECT_EQ(tap.Clearable(*Table.Board, card), answer == 'A' && candidates[i].pileable);
        EXPECT_EQ(Engine::Log::Count(NO_RULE), answer == 'N' && candidates[i].pileable ? 1 : 0);
    }
}

// The parameter's name becomes the test name's suffix, so it has to be unique and made of letters,
// digits or underscores. Tops() runs while tests are being registered, before any SetUp, which is
// why it holds records and not cards.
INSTANTIATE_TEST_SUITE_P(AllKinds, DefaultClearBehaviourTable, ::testing::ValuesIn(Tops()),
                         [](const ::testing::TestParamInfo<TopCase>& info) { return std::string(info.param.name); });

TEST_F(DefaultClearBehaviourTest, AnEmptyPileRefusesEveryCardWithoutALogLine) {
    Build({Rank(CardSuit::Spades, CardRank::King, 2, 0)}, {Rank(CardSuit::Hearts, CardRank::Eight)}); // not dealt: no top yet
    ASSERT_EQ(Table.Cleared->CardCount(), 0);
    ASSERT_EQ(Game::ClearedCardCollection::ClearableTargetCard(), nullptr);
    const std::vector<Candidate> candidates = Candidates();
    std::vector<Game::CardEntity*> cards = MakeCandidates(candidates);
    // Drops whatever building the table and the cards logged; the count after the loop then covers
    // both questions for all candidates.
    Engine::Log::ClearCaptured();
    for (size_t i = 0; i < candidates.size(); ++i) {
        SCOPED_TRACE(candidates[i].name);
        // Even the wild card is refused, although it is accepted on every top in the table above.
        EXPECT_FALSE(Game::CardTable::Clearable(*cards[i]));
        Game::DefaultClearBehaviour tap;
        EXPECT_FALSE(tap.Clearable(*Table.Board, *cards[i]));
    }
    EXPECT_EQ(Engine::Log::Count(NO_RULE), 0);
}

} // namespace
} // namespace Velmora::Tests
