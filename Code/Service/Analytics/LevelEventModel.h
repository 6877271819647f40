#pragma once
#include <string>

#include "Code/Service/Analytics/AnalyticsEventModel.h"
#include "Engine/Platform/Services/AnalyticsRecord.h"

namespace Velmora::Services {

// The booster flags of a level attempt (the game mode's BoosterType values).
struct LevelBoosterFlags {
    static constexpr int ClearFaceUps = 1;
    static constexpr int Windmill = 2;
    static constexpr int ThreeWildcards = 4;
};

// The analytics level payload. The level flow builds it from a level attempt's contents: the level number,
// the level asset's name, its difficulty (0 Normal, 1 Hard, 2 SuperHard), the boosters and the
// helping-hand campaign's win streak when that campaign is active (else 0).
class LevelEventModel : public AnalyticsEventModel {
public:
    int LevelNumber = 0;
    std::string LevelName;
    std::string LevelDifficulty = "normal";
    int Boosters = 0;
    int HelpingHandTier = 0;

    LevelEventModel() = default;
    LevelEventModel(int levelNumber, std::string levelName, int difficulty, int boosters, int helpingHandTier);

    // "hard" for 1, "super hard" for 2, otherwise "normal".
    static std::string DifficultyText(int difficulty);
    int ThreeWildcardsUsed() const { return (Boosters & LevelBoosterFlags::ThreeWildcards) ? 1 : 0; }
    int WindmillUsed() const { return (Boosters & LevelBoosterFlags::Windmill) ? 1 : 0; }
    int ClearFaceUpsUsed() const { return (Boosters & LevelBoosterFlags::ClearFaceUps) ? 1 : 0; }

    // "level_id", "level_name", "level_difficulty".
    void AppendLevelIdentity(Engine::AnalyticsRecord& record) const;
    // "booster_3xwildcards_used", "booster_windmill_used", "booster_clearfaceups_used".
    void AppendBoosterFlags(Engine::AnalyticsRecord& record) const;

    std::string ToString() const override;
};

} // namespace Velmora::Services
