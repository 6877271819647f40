/*
 * Runs the card clearing rules against a table of pile tops and candidate cards, each row holding
 * the verdict it must produce. Cases() builds the rows from a handful of shared subjects, gtest
 * turns every row into its own test, and each test asks both Decide and CanClear so that the
 * detailed verdict and the plain yes or no stay in step. Two tests outside the table cover what
 * the table can't show: the line logged when a pairing has no rule, and the overload that takes
 * card models in place of subjects.
 */
#include <gtest/gtest.h>

#include "Code/Data/Card/ClearRules.h"
#include "Code/Data/Card/MegaCardModel.h"
#include "Code/Data/Card/RankCardModel.h"
#include "Code/Data/Card/WildCardModel.h"
#include "Engine/Log/Log.h"

using namespace Velmora::Data::Card;
using Velmora::Engine::Log;

namespace {

constexpr CardFace F(CardSuit s, CardRank r) { return CardFace::From(s, r); }
constexpr auto C = CardSuit::Clubs;
constexpr auto D = CardSuit::Diamonds;
constexpr auto H = CardSuit::Hearts;
constexpr auto S = CardSuit::Spades;

// The top is the card lying on the pile and the candidate is the one to be laid on it; the order
// matters, because a kind without rules gives NoRule as a candidate but TopNotClearable as a top.
// Names may repeat between rows.
struct RuleCase {
    const char* name;
    ClearSubject top;
    ClearSubject candidate;
    ClearRules::Verdict verdict;
};

// gtest finds this by argument-dependent lookup, so it has to stay in the same namespace as
// RuleCase. Without it a failing row would be printed as raw bytes.
void PrintTo(const RuleCase& c, std::ostream* os) { *os << c.name; }

using V = ClearRules::Verdict;
// The rank and the rank-shift subject share the Eight of Hearts, so that one set of expected
// verdicts, suit and colour rows included, holds for both.
const ClearSubject RANK_8H = ClearSubject::Rank(F(H, CardRank::Eight));
const ClearSubject SHIFT_8H = ClearSubject::RankShift(F(H, CardRank::Eight));
// Three and Jack are far enough apart that no single rank neighbours both, and one face is black
// while the other is red. A row can therefore aim at one chosen face.
const ClearSubject MEGA_3C_JD = ClearSubject::Mega(F(C, CardRank::Three), F(D, CardRank::Jack));
const ClearSubject SUIT_H = ClearSubject::OfSuit(H);
const ClearSubject COLOR_BLACK = ClearSubject::OfColor(SuitColor::Black);
const ClearSubject WILD = ClearSubject::Plain(CardKind::WildCard);

std::vector<RuleCase> Cases() {
    std::vector<RuleCase> cases;
    // The name is kept as a bare pointer, so pass string literals or other text that outlives the
    // tests.
    auto add = [&](const char* n, ClearSubject t, ClearSubject c, V v) { cases.push_back({n, t, c, v}); };
    const ClearSubject faceTops[] = {RANK_8H, SHIFT_8H};
    // Each of the 14 rows in this loop is added twice, once for each top. A row that should hold
    // for one of the two tops alone does not belong here.
    for (const auto& top : faceTops) {
        // Rank and rank-shift candidates on a rank or rank-shift top: neighbours only, suits ignored.
        add("RankNineOnEight", top, ClearSubject::Rank(F(S, CardRank::Nine)), V::Accepted);
        add("RankSevenOnEight", top, ClearSubject::Rank(F(C, CardRank::Seven)), V::Accepted);
        add("RankTenOnEight", top, ClearSubject::Rank(F(H, CardRank::Ten)), V::Refused);
        // An equal rank is no neighbour: the distance must be exactly one, so even the same card
        // is refused on itself.
        add("RankEightOnEight", top, ClearSubject::Rank(F(H, CardRank::Eight)), V::Refused);
        add("ShiftNineOnEight", top, ClearSubject::RankShift(F(D, CardRank::Nine)), V::Accepted);
        add("ShiftFiveOnEight", top, ClearSubject::RankShift(F(D, CardRank::Five)), V::Refused);
        // One matching face is enough for a mega candidate. Here Five is three steps from Eight,
        // but Nine is one step away, so the card is accepted through its second face; the next row
        // does the same through the first.
        add("MegaFaceBOnEight", top, ClearSubject::Mega(F(C, CardRank::Five), F(H, CardRank::Nine)), V::Accepted);
        add("MegaFaceAOnEight", top, ClearSubject::Mega(F(C, CardRank::Seven), F(H, CardRank::Two)), V::Accepted);
        // Five is three steps and Ten two steps from Eight, so neither face carries the card.
        add("MegaNeitherOnEight", top, ClearSubject::Mega(F(C, CardRank::Five), F(H, CardRank::Ten)), V::Refused);
        // Suit and colour candidates have no rank of their own and are judged by the suit of the
        // top: Hearts matches Hearts, and Red matches because Hearts is a red suit.
        add("SuitHeartsOnHeartEight", top, ClearSubject::OfSuit(H), V::Accepted);
        add("SuitDiamondsOnHeartEight", top, ClearSubject::OfSuit(D), V::Refused);
        add("ColorRedOnHeartEight", top, ClearSubject::OfColor(SuitColor::Red), V::Accepted);
        add("ColorBlackOnHeartEight", top, ClearSubject::OfColor(SuitColor::Black), V::Refused);
        add("WildOnEight", top, WILD, V::Accepted);
    }
    // Ranks form a ring, with King and Ace as neighbours in both directions. The ring does not
    // widen the reach: Queen is two steps from Ace and is refused, while Two on Ace is the
    // ordinary low-end step.
    add("KingOnAce", ClearSubject::Rank(F(C, CardRank::Ace)), ClearSubject::Rank(F(D, CardRank::King)), V::Accepted);
    add("AceOnKing", ClearSubject::Rank(F(C, CardRank::King)), ClearSubject::Rank(F(D, CardRank::Ace)), V::Accepted);
    add("QueenOnAce", ClearSubject::Rank(F(C, CardRank::Ace)), ClearSubject::Rank(F(D, CardRank::Queen)), V::Refused);
    add("TwoOfHeartsOnAce", ClearSubject::Rank(F(S, CardRank::Ace)), ClearSubject::Rank(F(H, CardRank::Two)), V::Accepted);

    // Mega top (Three of Clubs, Jack of Diamonds).
    add("RankOnMegaA", MEGA_3C_JD, ClearSubject::Rank(F(H, CardRank::Four)), V::Accepted);
    // Queen is one step from the Jack on the second face, though far from the Three; either face
    // of the top can take the card. Seven in the next row is four steps from both and is refused.
    add("RankOnMegaB", MEGA_3C_JD, ClearSubject::Rank(F(H, CardRank::Queen)), V::Accepted);
    add("RankOnMegaNeither", MEGA_3C_JD, ClearSubject::Rank(F(H, CardRank::Seven)), V::Refused);
    add("ShiftOnMegaB", MEGA_3C_JD, ClearSubject::RankShift(F(S, CardRank::Ten)), V::Accepted);
    add("ShiftOnMegaNeither", MEGA_3C_JD, ClearSubject::RankShift(F(S, CardRank::Six)), V::Refused);
    // With a mega card on both sides, any of the four face pairs may match. Here the candidate's
    // second face, Two, is next to the top's first face, Three.
    add("MegaOnMegaBA", MEGA_3C_JD, ClearSubject::Mega(F(H, CardRank::Seven), F(S, CardRank::Two)), V::Accepted);
    // King is two steps from Jack and three from Three by way of Ace and Two, and Seven is four
    // from both, so all four pairs fail. Changing King to Queen, as in the next row, makes one
    // pair match.
    add("MegaOnMegaAB", MEGA_3C_JD, ClearSubject::Mega(F(H, CardRank::King), F(S, CardRank::Seven)), V::Refused);
    add("MegaOnMegaAToB", MEGA_3C_JD, ClearSubject::Mega(F(H, CardRank::Queen), F(S, CardRank::Seven)), V::Accepted);
    add("SuitOnMegaB", MEGA_3C_JD, ClearSubject::OfSuit(D), V::Accepted);
    add("SuitOnMegaNeither", MEGA_3C_JD, ClearSubject::OfSuit(H), V::Refused);
    add("ColorOnMegaA", MEGA_3C_JD, ClearSubject::OfColor(SuitColor::Black), V::Accepted);
    // This row needs a top of its own, since MEGA_3C_JD has a face of each colour and would accept
    // Red through its Jack of Diamonds.
    add("ColorOnMegaSameColours", ClearSubject::Mega(F(C, CardRank::Two), F(S, CardRank::Nine)),
        ClearSubject::OfColor(SuitColor::Red), V::Refused);
    add("WildOnMega", MEGA_3C_JD, WILD, V::Accepted);

    // Suit top (Hearts): rank numbers play no part.
    add("RankOfSuitOnSuit", SUIT_H, ClearSubject::Rank(F(H, CardRank::Queen)), V::Accepted);
    add("RankOtherSuitOnSuit", SUIT_H, ClearSubject::Rank(F(D, CardRank::Queen)), V::Refused);
    add("ShiftOfSuitOnSuit", SUIT_H, ClearSubject::RankShift(F(H, CardRank::Two)), V::Accepted);
    add("ShiftOtherSuitOnSuit", SUIT_H, ClearSubject::RankShift(F(S, CardRank::Two)), V::Refused);
    // The suit test also looks at both faces: Clubs fails, Hearts on the second face matches.
    add("MegaSuitBOnSuit", SUIT_H, ClearSubject::Mega(F(C, CardRank::Two), F(H, CardRank::Nine)), V::Accepted);
    add("MegaNoSuitOnSuit", SUIT_H, ClearSubject::Mega(F(C, CardRank::Two), F(D, CardRank::Nine)), V::Refused);
    add("SuitSameOnSuit", SUIT_H, ClearSubject::OfSuit(H), V::Accepted);
    add("SuitOtherOnSuit", SUIT_H, ClearSubject::OfSuit(D), V::Refused);
    add("ColorOfSuitOnSuit", SUIT_H, ClearSubject::OfColor(SuitColor::Red), V::Accepted);
    add("ColorOtherOnSuit", SUIT_H, ClearSubject::OfColor(SuitColor::Black), V::Refused);
    add("WildOnSuit", SUIT_H, WILD, V::Accepted);

    // Colour top (Black).
    add("RankBlackOnColor", COLOR_BLACK, ClearSubject::Rank(F(C, CardRank::Five)), V::Accepted);
    add("RankRedOnColor", COLOR_BLACK, ClearSubject::Rank(F(H, CardRank::Five)), V::Refused);
    add("ShiftBlackOnColor", COLOR_BLACK, ClearSubject::RankShift(F(S, CardRank::Five)), V::Accepted);
    add("ShiftRedOnColor", COLOR_BLACK, ClearSubject::RankShift(F(D, CardRank::Five)), V::Refused);
    add("MegaBlackBOnColor", COLOR_BLACK, ClearSubject::Mega(F(H, CardRank::Two), F(C, CardRank::Nine)), V::Accepted);
    add("MegaRedOnColor", COLOR_BLACK, ClearSubject::Mega(F(H, CardRank::Two), F(D, CardRank::Nine)), V::Refused);
    add("SuitSpadesOnBlack", COLOR_BLACK, ClearSubject::OfSuit(S), V::Accepted);
    // A suit counts by its colour here. Spades is black, so it is accepted on the black top in the
    // row above and refused on this red one.
    add("SuitSpadesOnRed", ClearSubject::OfColor(SuitColor::Red), ClearSubject::OfSuit(S), V::Refused);
    // Colour on colour is accepted even when the colours differ. This is unlike suit on suit,
    // where Diamonds on Hearts is refused.
    add("ColorRedOnBlack", COLOR_BLACK, ClearSubject::OfColor(SuitColor::Red), V::Accepted);
    add("ColorBlackOnBlack", COLOR_BLACK, ClearSubject::OfColor(SuitColor::Black), V::Accepted);
    add("WildOnColor", COLOR_BLACK, WILD, V::Accepted);

    // Wild top accepts every kind.
    add("RankOnWild", WILD, ClearSubject::Rank(F(C, CardRank::Seven)), V::Accepted);
    add("ShiftOnWild", WILD, ClearSubject::RankShift(F(C, CardRank::Seven)), V::Accepted);
    add("MegaOnWild", WILD, MEGA_3C_JD, V::Accepted);
    add("SuitOnWild", WILD, SUIT_H, V::Accepted);
    add("ColorOnWild", WILD, COLOR_BLACK, V::Accepted);
    add("WildOnWild", WILD, WILD, V::Accepted);

    // Kinds without rules: refused under the five value tops, accepted under a wild top.
    const CardKind ruleless[] = {CardKind::ExtraCard, CardKind::KeyCard, CardKind::LockCard, CardKind::TornadoCard,
                                 CardKind::WindmillCard};
    const ClearSubject valueTops[] = {RANK_8H, SHIFT_8H, MEGA_3C_JD, SUIT_H, COLOR_BLACK};
    // Every kind in the list adds seven rows: five value tops, one wild top and one with the kind
    // itself as the top.
    for (auto kind : ruleless) {
        // NoRule is kept apart from Refused: the pairing has no rule at all, as opposed to a rule
        // that said no. CanClear returns false for both.
        for (const auto& top : valueTops) add("RulelessOnValueTop", top, ClearSubject::Plain(kind), V::NoRule);
        // A wild top wins over the missing rule, so the same candidate that gives NoRule elsewhere
        // is accepted here.
        add("RulelessOnWild", WILD, ClearSubject::Plain(kind), V::Accepted);
        // ... and they never lie on top of the pile.
        add("AnythingOnRulelessTop", ClearSubject::Plain(kind), RANK_8H, V::TopNotClearable);
    }
    return cases;
}

class ClearRuleTable : public ::testing::TestWithParam<RuleCase> {};

TEST_P(ClearRuleTable, Decides) {
    const auto& c = GetParam();
    EXPECT_EQ(ClearRules::Decide(c.top, c.candidate), c.verdict);
    // Only Accepted may become true; Refused, NoRule and TopNotClearable all have to come out as
    // false.
    EXPECT_EQ(ClearRules::CanClear(c.top, c.candidate), c.verdict == V::Accepted);
}

// gtest demands unique test names, and the loops in Cases() reuse theirs, so the row index is
// appended: RankNineOnEight_0 belongs to the rank top and RankNineOnEight_14 to the rank-shift
// top. Keep row names to letters, digits and underscores, as gtest rejects others.
INSTANTIATE_TEST_SUITE_P(AllKinds, ClearRuleTable, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<RuleCase>& info) {
                             return std::string(info.param.name) + "_" + std::to_string(info.index);
                         });

TEST(ClearRules, MissingRuleIsRefusedWithTheLogLine) {
    // Emptied first so that a matching line left by an earlier test can't satisfy the check below.
    Log::ClearCaptured();
    EXPECT_FALSE(ClearRules::CanClear(RANK_8H, ClearSubject::Plain(CardKind::KeyCard)));
    EXPECT_TRUE(Log::Contains("<color=yellow>RankCard can't validate clear potential with KeyCard</color>",
                              Velmora::Engine::LogLevel::Information));
}

TEST(ClearRules, RecordsAnswerThroughTheirSavedValues) {
    using namespace Velmora::Data::Card;
    RankCardModel eight(F(C, CardRank::Eight));
    MegaCardModel mega;
    // The two faces are set field by field, so this also shows that a mega model answers with the
    // values stored in it. Its Nine is next to the Eight, which makes the pair clear in either
    // order.
    mega.SetRankA(CardRank::Five);
    mega.SetSuitA(C);
    mega.SetRankB(CardRank::Nine);
    mega.SetSuitB(H);
    EXPECT_TRUE(ClearRules::CanClear(eight, mega));
    EXPECT_TRUE(ClearRules::CanClear(mega, eight));
    EXPECT_TRUE(ClearRules::CanClear(WildCardModel{}, RankCardModel(F(D, CardRank::Two))));
    // The suits match, but Ten is two steps from Eight, and a shared suit does not help between
    // rank cards.
    EXPECT_FALSE(ClearRules::CanClear(eight, RankCardModel(F(C, CardRank::Ten))));
}

} // namespace
