#pragma once
#include <memory>
#include <string>
#include <vector>

#include "Code/Data/Level/BoosterType.h"
#include "Code/Data/Level/LevelDifficulty.h"
#include "Code/Data/Level/LevelType.h"
#include "Code/Data/Level/StreakCyclerInputModel.h"
#include "Code/Data/Card/CardModel.h"
#include "Engine/Math/Rect.h"

namespace Velmora::Data {

// One level: its card records and settings. A named asset (the name is the level's name, "New Level"
// by default). Read-only at run time; cards are made from copies of the records.
//
// Saved fields, in order: m_BoosterAvailability (7), m_LevelType (Standard), m_Difficulty (Normal),
// m_BoardCards (stacking order: later records lie on top), m_RackedCards (rack order; may hold empty
// entries, which the deal skips), m_RackAdvantage (0), m_BoardAdvantage (0), starThresholds (0, 0, 0),
// m_StreakCyclerInput (empty lists).
class LevelDataObject {
public:
    using StreakCyclerInputModel = Data::StreakCyclerInputModel;
    using CardModelList = std::vector<std::shared_ptr<const Card::CardModel>>;

    static constexpr const char* DEFAULT_NAME = "New Level";

    // A level with these records and every other field at its default.
    static std::shared_ptr<LevelDataObject> Create(CardModelList board, CardModelList rack);
    // SuperHard 3, Hard 2, anything else 1.
    static int RewardMultiplierForDifficulty(LevelDifficulty difficulty);

    const std::string& Name() const { return m_Name; }
    BoosterType BoosterAvailability() const { return m_BoosterAvailability; }
    Data::LevelType LevelType() const { return m_LevelType; }
    LevelDifficulty Difficulty() const { return m_Difficulty; }
    const CardModelList& BoardCards() const { return m_BoardCards; }
    const CardModelList& RackedCards() const { return m_RackedCards; }
    float RackAdvantage() const { return m_RackAdvantage; }
    float BoardAdvantage() const { return m_BoardAdvantage; }
    const std::vector<int>& StarThresholds() const { return starThresholds; }
    const StreakCyclerInputModel& StreakCyclerInput() const { return m_StreakCyclerInput; }

    // 0, or 1 + the index of the last threshold in array order that the score reaches.
    int FetchStarCountForScore(int score) const;
    // Box from the origin grown over every board record's (x, y, 0), then its size grown by padding.
    Engine::Bounds FetchLevelBounds(float padding) const;

    // Board records of kind T (derived kinds count), in board order.
    template <typename T>
    std::vector<std::shared_ptr<const T>> BoardCardsOfType() const {
        std::vector<std::shared_ptr<const T>> found;
        for (const auto& record : m_BoardCards)
            if (auto typed = std::dynamic_pointer_cast<const T>(record)) found.push_back(std::move(typed));
        return found;
    }

    // Editing (the level editor and code-built levels); play never changes a loaded level.
    void SetName(std::string name) { m_Name = std::move(name); }
    void SetBoosterAvailability(BoosterType boosters) { m_BoosterAvailability = boosters; }
    void SetLevelType(Data::LevelType type) { m_LevelType = type; }
    void SetDifficulty(LevelDifficulty difficulty) { m_Difficulty = difficulty; }
    void SetAdvantages(float rack, float board) {
        m_RackAdvantage = rack;
        m_BoardAdvantage = board;
    }
    void SetStarThresholds(std::vector<int> thresholds) { starThresholds = std::move(thresholds); }
    void SetStreakCyclerInput(StreakCyclerInputModel input) { m_StreakCyclerInput = std::move(input); }
    void SetBoardCards(CardModelList cards) { m_BoardCards = std::move(cards); }
    void SetRackedCards(CardModelList cards) { m_RackedCards = std::move(cards); }

    // Canonical text of the level: settings, then one line per record.
    std::string ToString() const;

private:
    friend class LevelDatabaseSerializer;
    friend class LevelReader;

    std::string m_Name = DEFAULT_NAME;
    BoosterType m_BoosterAvailability = ALL_BOOSTERS;
    Data::LevelType m_LevelType = Data::LevelType::Standard;
    LevelDifficulty m_Difficulty = LevelDifficulty::Normal;
    CardModelList m_BoardCards;
    CardModelList m_RackedCards;
    float m_RackAdvantage = 0;
    float m_BoardAdvantage = 0;
    std::vector<int> starThresholds{0, 0, 0};
    StreakCyclerInputModel m_StreakCyclerInput;
};

} // namespace Velmora::Data
