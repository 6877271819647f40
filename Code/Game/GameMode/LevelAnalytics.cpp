/*
 * Turns a level attempt into analytics events. GameModeContents supplies the part that describes
 * the level, GameResults adds score, stars, statistics and card counts on top of it, and the
 * logging methods wrap the finished model in their event's own type before handing it to
 * AnalyticsManager. Nothing is kept between calls, so the figures are those of the moment of
 * logging, and a caller must have its results filled in before it logs.
 */
#include "Code/Game/GameMode/LevelAnalytics.h"

#include "Code/Service/Analytics/AnalyticsEvents/LevelAbandonedEvent.h"
#include "Code/Service/Analytics/AnalyticsEvents/LevelEndedEvent.h"
#include "Code/Service/Analytics/AnalyticsEvents/LevelFailedEvent.h"
#include "Code/Service/Analytics/AnalyticsEvents/LevelStartedEvent.h"
#include "Code/Service/Analytics/AnalyticsEvents/OutOfLivesEvent.h"
#include "Code/Service/Analytics/AnalyticsManager.h"
#include "Code/Service/Analytics/ICampaignAnalyticsFacts.h"

namespace Velmora::Game {

using Services::AnalyticsManager;

// A missing level still gives a usable model: the level number comes from the contents, while the
// name falls back to an empty string and the difficulty to 0. The helping hand tier is not part of
// the attempt; it is read from the current campaign facts on this call.
Services::LevelEventModel LevelAnalytics::LevelModel(const GameModeContents& contents) {
    const auto* level = contents.Level.get();
    return Services::LevelEventModel(contents.LevelNumber, level ? level->Name() : std::string(),
                                     level ? static_cast<int>(level->Difficulty()) : 0,
                                     static_cast<int>(contents.Boosters),
                                     Services::ICampaignAnalyticsFacts::Current().HelpingHandTier());
}

Services::ExtendedLevelEventModel LevelAnalytics::ResultsModel(const GameModeContents& contents,
                                                               const GameResults* results) {
    const auto level = LevelModel(contents);
    if (!results) return Services::ExtendedLevelEventModel(level);
    // Stands in when the results carry no statistics, so the fetches below need no null checks. It
    // has to be a named local because s may refer to it until the return.
    const GameStatistics empty;
    const GameStatistics& s = results->Stats ? *results->Stats : empty;
    // Totals come from the level's own layout, not from the table. The remaining board count is
    // derived from them: 30 cards laid out and 22 cleared reports 8 remaining.
    const int boardTotal = contents.Level ? static_cast<int>(contents.Level->BoardCards().size()) : 0;
    const int rackTotal = contents.Level ? static_cast<int>(contents.Level->RackedCards().size()) : 0;
    return Services::ExtendedLevelEventModel(
        level, results->Score(), results->Stars, s.FetchStatistic<GameStatistics::StreakCount>(),
        s.FetchStatistic<GameStatistics::StreakRewardCoins>(), s.FetchStatistic<GameStatistics::StreakRewardRankCards>(),
        s.FetchStatistic<GameStatistics::StreakRewardWildCards>(), s.FetchStatistic<GameStatistics::Undos>(),
        s.FetchStatistic<GameStatistics::ContinuedCards>(), s.FetchStatistic<GameStatistics::Wildcards>(), boardTotal,
        boardTotal - results->BoardCardsCleared, rackTotal, results->RackedCardsRemaining);
}

void LevelAnalytics::LogStarted(const GameModeContents& contents) {
    AnalyticsManager::LogEvent<Services::LevelStartedEvent>(Services::LevelStartedEventModel(LevelModel(contents)));
}

void LevelAnalytics::LogCompleted(const GameModeContents& contents, const GameResults* results) {
    AnalyticsManager::LogEvent<Services::LevelEndedEvent>(Services::LevelEndedEventModel(ResultsModel(contents, results)));
}

void LevelAnalytics::LogAbandoned(const GameModeContents& contents, const GameResults* results) {
    AnalyticsManager::LogEvent<Services::LevelAbandonedEvent>(
        Services::LevelAbandonedEventModel(ResultsModel(contents, results)));
}

void LevelAnalytics::LogFailed(const GameModeContents& contents, const GameResults* results, int boardCardsTotal,
                               int boardCardsRemaining, int rackedCardsRemaining) {
    Services::LevelFailedEventModel model(ResultsModel(contents, results));
    // These assignments must follow the construction from ResultsModel, which fills the same
    // fields from the results, or with zeros when there are none. Writing them last lets the
    // caller's counts win in both cases.
    model.BoardCardsTotal = boardCardsTotal;
    model.BoardCardsRemaining = boardCardsRemaining;
    model.RackedCardsRemaining = rackedCardsRemaining;
    AnalyticsManager::LogEvent<Services::LevelFailedEvent>(model);
}

void LevelAnalytics::LogOutOfLives() { AnalyticsManager::LogEvent<Services::OutOfLivesEvent>(); }

} // namespace Velmora::Game
