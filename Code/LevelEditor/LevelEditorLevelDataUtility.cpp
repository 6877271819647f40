/*
 * Creates, copies and fills in level records for the editor, and picks names for copies. Most
 * setters first pass their field's saved name to TryGetField and write only when it is in a fixed
 * list; star thresholds are written without that check. CreateDefault goes through these setters
 * for the streak input, while Clone writes straight to the record it has just made.
 */
#include "Code/LevelEditor/LevelEditorLevelDataUtility.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "Engine/Log/Log.h"

namespace Velmora::LevelEditor {

namespace {
// The names TryGetField accepts, matched exactly and with case. A setter whose name is missing
// from this list logs a warning and leaves the level unchanged.
const char* const LEVEL_FIELDS[] = {"m_BoosterAvailability", "m_LevelType",     "m_Difficulty",     "m_BoardCards",
                                    "m_RackedCards",         "m_RackAdvantage", "m_BoardAdvantage", "starThresholds",
                                    "m_StreakCyclerInput"};

// Copies the pointers, not the cards, so the level and the caller's list refer to the same card
// records.
Data::LevelDataObject::CardModelList Shared(const LevelEditorLevelDataUtility::Models& models) {
    return Data::LevelDataObject::CardModelList(models.begin(), models.end());
}
} // namespace

bool LevelEditorLevelDataUtility::TryGetField(const Level* target, const std::string& name) {
    if (!target) throw std::runtime_error("failed to get field as LevelDataObject target is null");
    for (const char* field : LEVEL_FIELDS)
        if (name == field) return true;
    Engine::Log::Warning("<color=yellow>no field with name: " + name + " was found on the given LevelDataObject target</color>");
    return false;
}

bool LevelEditorLevelDataUtility::FetchDefaultStreakRewardAssets(std::shared_ptr<const Data::StreakReward>& rankCardStreakReward,
                                                                 std::shared_ptr<const Data::StreakReward>& wildCardStreakReward) {
    // Both outputs are cleared so that a caller's earlier pointers cannot pass for defaults. The
    // result is always false, which sends CreateDefault to its early return.
    rankCardStreakReward.reset();
    wildCardStreakReward.reset();
    return false;
}

std::shared_ptr<Data::LevelDataObject> LevelEditorLevelDataUtility::CreateDefault() {
    auto level = Level::Create({}, {});
    level->SetName(Level::DEFAULT_NAME);
    level->SetStarThresholds(DEFAULT_STAR_THRESHOLDS);
    std::shared_ptr<const Data::StreakReward> rank, wild;
    if (!FetchDefaultStreakRewardAssets(rank, wild)) {
        Engine::Log::Warning("<color=yellow>Failed to resolve default StreakReward asset references. Skipping default streak assignment</color>");
        return level;
    }
    // The same pair serves as the primary and the cycled rewards, rank card first in both.
    SetStreakInput(*level, {rank, wild}, {rank, wild});
    return level;
}

std::shared_ptr<Data::LevelDataObject> LevelEditorLevelDataUtility::Clone(const Level& target) {
    auto level = Level::Create({}, {});
    // A clone starts without the name of a new record; the saved name is the caller's to choose.
    level->SetName("");
    level->SetLevelType(target.LevelType());
    level->SetDifficulty(target.Difficulty());
    level->SetBoardCards(target.BoardCards());
    level->SetRackedCards(target.RackedCards());
    level->SetAdvantages(target.RackAdvantage(), target.BoardAdvantage());
    level->SetStarThresholds(target.StarThresholds());
    level->SetBoosterAvailability(target.BoosterAvailability());
    // When Any() is false the clone keeps the streak input that Create gave it.
    if (target.StreakCyclerInput().Any())
        level->SetStreakCyclerInput({target.StreakCyclerInput().PrimaryRewards(), target.StreakCyclerInput().CycledRewards()});
    return level;
}

void LevelEditorLevelDataUtility::SetBoardData(Level& target, const Models& models) {
    if (TryGetField(&target, "m_BoardCards")) target.SetBoardCards(Shared(models));
}

void LevelEditorLevelDataUtility::SetRackData(Level& target, const Models& models) {
    if (TryGetField(&target, "m_RackedCards")) target.SetRackedCards(Shared(models));
}

void LevelEditorLevelDataUtility::SetBoardAdvantage(Level& target, float advantage) {
    // SetAdvantages writes both values at once, rack first, so the rack's own value is read back
    // and passed along unchanged.
    if (TryGetField(&target, "m_BoardAdvantage")) target.SetAdvantages(target.RackAdvantage(), advantage);
}

void LevelEditorLevelDataUtility::SetRackAdvantage(Level& target, float advantage) {
    if (TryGetField(&target, "m_RackAdvantage")) target.SetAdvantages(advantage, target.BoardAdvantage());
}

void LevelEditorLevelDataUtility::SetStarThresholds(Level& target, std::vector<int> thresholds) {
    target.SetStarThresholds(std::move(thresholds));
}

void LevelEditorLevelDataUtility::SetStreakInput(Level& target, const RewardList& primary, const RewardList& cycled) {
    if (TryGetField(&target, "m_StreakCyclerInput")) target.SetStreakCyclerInput({primary, cycled});
}

void LevelEditorLevelDataUtility::SetLevelType(Level& target, Data::LevelType type) {
    if (TryGetField(&target, "m_LevelType")) target.SetLevelType(type);
}

void LevelEditorLevelDataUtility::SetLevelDifficuty(Level& target, Data::LevelDifficulty difficulty) {
    if (TryGetField(&target, "m_Difficulty")) target.SetDifficulty(difficulty);
}

void LevelEditorLevelDataUtility::SetBoosterAvailability(Level& target, Data::BoosterType boosters) {
    if (TryGetField(&target, "m_BoosterAvailability")) target.SetBoosterAvailability(boosters);
}

std::string LevelEditorLevelDataUtility::CopyLevelName(const std::string& source,
                                                       const std::function<bool(const std::string&)>& taken) {
    std::string stem = source;
    // "Name (copy)" or "Name (copy N)": the copy is named after "Name".
    if (const size_t open = stem.rfind(" (copy"); open != std::string::npos && !stem.empty() && stem.back() == ')') {
        // Cuts out what stands between " (copy" (6 characters) and the last bracket. For "Level
        // 001 (copy 2)" open is 9 and the size 18, so this takes 2 characters from index 15, " 2",
        // and the stem becomes "Level 001". The closing bracket tested above guarantees at least 7
        // characters from open on, so the length cannot wrap below zero.
        const std::string inside = stem.substr(open + 6, stem.size() - open - 7);
        // Only an empty rest, or a space followed by digits, counts as a copy mark: "Level (copy
        // old)" keeps its whole name as the stem.
        const bool numbered = inside.empty() || (inside.size() > 1 && inside[0] == ' ' &&
                              std::all_of(inside.begin() + 1, inside.end(), [](unsigned char c) { return std::isdigit(c); }));
        if (numbered) stem.erase(open);
    }
    // Reached with an empty source, or with one that was nothing but a copy mark.
    if (stem.empty()) stem = Level::DEFAULT_NAME;
    std::string name = stem + " (copy)";
    // Numbers start at 2 because the plain "(copy)" is the first copy. An empty `taken` skips the
    // search, and the bound on n ends the loop whatever `taken` answers.
    for (int n = 2; taken && taken(name) && n < 10000; ++n) name = stem + " (copy " + std::to_string(n) + ")";
    return name;
}

} // namespace Velmora::LevelEditor
