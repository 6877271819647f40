/*
 * Gathers the outcome of a level and writes it as one record that the events for won, lost and
 * abandoned levels share. Both constructors also capture the restoration-token balance at that
 * moment, so a model is a snapshot and not a live view. LevelResults only builds the record; the
 * event class may add to it and must send it.
 */
#include "Code/Service/Analytics/ExtendedLevelEventModel.h"

#include "Code/Service/Analytics/AnalyticsWire.h"
#include "Code/Service/Analytics/IPlayerFacts.h"

namespace Velmora::Services {
// For callers that have no results to pass: the counts keep their initial values, and only the
// token balance is read.
ExtendedLevelEventModel::ExtendedLevelEventModel(const LevelEventModel& level) : LevelEventModel(level) {
    RestorationTokenBalance = CurrentRestorationTokenBalance();
}

// Thirteen neighbouring parameters are plain ints, so two swapped arguments compile without
// complaint and end up under the wrong keys. Check the order at each call when changing this list.
ExtendedLevelEventModel::ExtendedLevelEventModel(const LevelEventModel& level, int score, int stars, int streaks,
                                                 int streakCoins, int streakRankCards, int streakWildCards, int undos,
                                                 int continuedCards, int purchasedWildCards, int boardCardsTotal,
                                                 int boardCardsRemaining, int rackCardsTotal, int rackCardsRemaining)
    : LevelEventModel(level) {
    Score = score;
    Stars = stars;
    Streaks = streaks;
    StreakCountCoins = streakCoins;
    StreakCountRankCards = streakRankCards;
    StreakCountWildCards = streakWildCards;
    Undos = undos;
    ContinueCards = continuedCards;
    PurchaseCountWildCards = purchasedWildCards;
    BoardCardsTotal = boardCardsTotal;
    BoardCardsRemaining = boardCardsRemaining;
    RackedCardsInitial = rackCardsTotal;
    RackedCardsRemaining = rackCardsRemaining;
    // Read here and not passed in, so the moment of construction matters: with 4 tokens now, a
    // payment made afterwards still leaves 4 in the model, and LevelEndedEvent counts on that when
    // it adds 1.
    RestorationTokenBalance = CurrentRestorationTokenBalance();
}

int ExtendedLevelEventModel::CurrentRestorationTokenBalance() { return IPlayerFacts::Current().RestorationTokenBalance(); }

// Needs the common fields filled first, since WithCommon copies them. The token balance is not
// written here; an event that wants it adds it to the returned record.
Engine::AnalyticsRecord ExtendedLevelEventModel::LevelResults(const std::string& eventName) const {
    Engine::AnalyticsRecord r = AnalyticsWire::WithCommon(eventName, *this);
    AppendLevelIdentity(r);
    r.Integer("board_cards_total", BoardCardsTotal);
    r.Integer("board_cards_remaining", BoardCardsRemaining);
    r.Integer("initial_cards_in_rack", RackedCardsInitial);
    r.Integer("cards_left_in_rack", RackedCardsRemaining);
    r.Integer("stars", Stars);
    r.Integer("score", Score);
    r.Integer("streaks_completed", Streaks);
    r.Integer("undos_used", Undos);
    r.Integer("cards_added_by_streak", StreakCountRankCards);
    // Cards from continuing are kept apart from those won by streaks, so the two sources can be
    // told apart in reports.
    r.Integer("cards_added_by_continue", ContinueCards);
    r.Integer("coins_added_by_streak", StreakCountCoins);
    r.Integer("wildcards_added_by_streak", StreakCountWildCards);
    r.Integer("wildcards_added_by_purchase", PurchaseCountWildCards);
    AppendBoosterFlags(r);
    r.Integer("helping_hand_tier", HelpingHandTier);
    return r;
}

// For the development log only. Unlike the record, it includes the token balance, but it has no
// elapsed time or game context.
std::string ExtendedLevelEventModel::ToString() const {
    auto n = [](int v) { return std::to_string(v); };
    return "LevelName: " + LevelName + "\nLevelNumber: " + n(LevelNumber) + "\nUserLevel: " + n(UserLevel) +
           "\nScore: " + n(Score) + "\nStars: " + n(Stars) + "\nUndos: " + n(Undos) +
           "\nContinued Cards: " + n(ContinueCards) + "\nStreaks: " + n(Streaks) + "\nStreakCoins: " +
           n(StreakCountCoins) + "\nStreakWildCards: " + n(StreakCountWildCards) + "\nStreakRankCards: " +
           n(StreakCountRankCards) + "\nBoardTotal: " + n(BoardCardsTotal) + "\nBoardRemaining: " +
           n(BoardCardsRemaining) + "\nRackInitial: " + n(RackedCardsInitial) + "\nRackRemaining: " +
           n(RackedCardsRemaining) + "\nbooster_3xwildcards_used: " + AnalyticsText::Bool(ThreeWildcardsUsed()) +
           "\nbooster_windmill_used: " + AnalyticsText::Bool(WindmillUsed()) +
           "\nbooster_clearfaceups_used: " + AnalyticsText::Bool(ClearFaceUpsUsed()) +
           "\nHelpHandTier: " + n(HelpingHandTier) + "\nRestorationTokens: " + n(RestorationTokenBalance);
}

} // namespace Velmora::Services
