/*
 * Builds the level payload, adds it to analytics records and prints it. The numeric difficulty
 * becomes text once, in the constructor, while the booster bits stay packed and are split into
 * separate flags when they are sent or printed.
 */
#include "Code/Service/Analytics/LevelEventModel.h"

namespace Velmora::Services {

LevelEventModel::LevelEventModel(int levelNumber, std::string levelName, int difficulty, int boosters,
                                 int helpingHandTier)
    : LevelNumber(levelNumber), LevelName(std::move(levelName)), LevelDifficulty(DifficultyText(difficulty)),
      Boosters(boosters), HelpingHandTier(helpingHandTier) {}

// Any other number, 0 and negatives included, falls through to "normal".
std::string LevelEventModel::DifficultyText(int difficulty) {
    if (difficulty == 1) return "hard";
    if (difficulty == 2) return "super hard";
    return "normal";
}

// Adds to the caller's record instead of making one, so an event can combine these fields with its
// own.
void LevelEventModel::AppendLevelIdentity(Engine::AnalyticsRecord& record) const {
    record.Integer("level_id", LevelNumber);
    record.Text("level_name", LevelName);
    record.Text("level_difficulty", LevelDifficulty);
}

// Each flag goes out as 0 or 1, not as its bit value: Boosters 5 (4 + 1) sends 1 for the three
// wildcards, 0 for the windmill and 1 for the face-ups.
void LevelEventModel::AppendBoosterFlags(Engine::AnalyticsRecord& record) const {
    record.Integer("booster_3xwildcards_used", ThreeWildcardsUsed());
    record.Integer("booster_windmill_used", WindmillUsed());
    record.Integer("booster_clearfaceups_used", ClearFaceUpsUsed());
}

std::string LevelEventModel::ToString() const {
    // Formatted first, because the whole booster text fills the single slot {5} below.
    const std::string boosters = AnalyticsText::Format(
        "booster_3xwildcards_used: {0}, booster_windmill_used: {1}, booster_clearfaceups_used: {2}",
        {AnalyticsText::Bool(ThreeWildcardsUsed()), AnalyticsText::Bool(WindmillUsed()),
         AnalyticsText::Bool(ClearFaceUpsUsed())});
    return AnalyticsText::Format(
        "[UserLevel: {0}, LevelName: {1}, LevelNumber: {2}, LevelDifficulty: {3}] [HelpHandTier: {4}], \n [{5} \n",
        {std::to_string(UserLevel), LevelName, std::to_string(LevelNumber), LevelDifficulty,
         std::to_string(HelpingHandTier), boosters});
}

} // namespace Velmora::Services
