#pragma once
#include <functional>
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
    // The name of a level saved as new: its source's name marked as a copy ("Level 001" -> "Level 001 (copy)",
    // then "Level 001 (copy 2)" and so on while `taken` says a name is in use), so that a copy is never
    // taken for another numbered level. A copy of a copy is named after the first source.
    static std::string CopyLevelName(const std::string& source, const std::function<bool(const std::string&)>& taken);
};

} // namespace Velmora::LevelEditor
