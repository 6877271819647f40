#pragma once
#include <memory>
#include <string>
#include <vector>

#include "Code/Data/Level/LevelDataObject.h"

namespace Velmora::LevelEditor {

// Makes default levels, clones levels and writes the level record's fields for the editor.
class LevelEditorLevelDataUtility {
public:
    using Level = Data::LevelDataObject;
    using Models = std::vector<std::shared_ptr<Data::Card::CardModel>>;
    using RewardList = Data::StreakCyclerInputModel::RewardList;

    static inline const std::vector<int> DEFAULT_STAR_THRESHOLDS{500, 1500, 3000};

    // "New Level": the record's defaults with star thresholds 500, 1500, 3000 and, while no default streak
    // rewards exist, no streak input (logged).
    static std::shared_ptr<Level> CreateDefault();
    // A new level with the target's settings and its card records (the records shared, not copied); the
    // name is left unset.
    static std::shared_ptr<Level> Clone(const Level& target);

    static void SetBoardData(Level& target, const Models& models);
    static void SetRackData(Level& target, const Models& models);
    static void SetBoardAdvantage(Level& target, float advantage);
    static void SetRackAdvantage(Level& target, float advantage);
    static void SetStarThresholds(Level& target, std::vector<int> thresholds);
    static void SetStreakInput(Level& target, const RewardList& primary, const RewardList& cycled);
    static void SetLevelType(Level& target, Data::LevelType type);
    static void SetLevelDifficuty(Level& target, Data::LevelDifficulty difficulty);
    static void SetBoosterAvailability(Level& target, Data::BoosterType boosters);
    // Whether the level record has a field of that saved name; logs when it has not. Throws for no level.
    static bool TryGetField(const Level* target, const std::string& name);
    // The default rank-card and wild-card streak rewards of new levels: none exist yet.
    static bool FetchDefaultStreakRewardAssets(std::shared_ptr<const Data::StreakReward>& rankCardStreakReward,
                                               std::shared_ptr<const Data::StreakReward>& wildCardStreakReward);
    // The name a level saved as new is offered: the source's name without its trailing number, then that
    // number + 1 ("Level 7" -> "Level 8", "Forest" -> "Forest 1").
    static std::string NextLevelName(const std::string& source);
};

} // namespace Velmora::LevelEditor
