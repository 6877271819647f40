/*
 * Builds levels from card lists and derives values from their records and settings: the reward
 * multiplier, stars for a score, the bounds of the board and a text form. None of the derived
 * values is cached, so they follow later edits.
 */
#include "Code/Data/Level/LevelDataObject.h"

#include <cstdio>

namespace Velmora::Data {

std::shared_ptr<LevelDataObject> LevelDataObject::Create(CardModelList board, CardModelList rack) {
    auto level = std::make_shared<LevelDataObject>();
    level->m_BoardCards = std::move(board);
    level->m_RackedCards = std::move(rack);
    return level;
}

int LevelDataObject::RewardMultiplierForDifficulty(LevelDifficulty difficulty) {
    switch (difficulty) {
    case LevelDifficulty::SuperHard: return 3;
    case LevelDifficulty::Hard: return 2;
    default: return 1;
    }
}

int LevelDataObject::FetchStarCountForScore(int score) const {
    int stars = 0;
    // There is no early exit, so the last threshold reached decides, even when the thresholds are
    // not ascending: with 100, 300, 200 a score of 250 gives 3 stars. The default 0, 0, 0 gives 3
    // stars for a score of 0.
    for (std::size_t i = 0; i < starThresholds.size(); ++i)
        if (score >= starThresholds[i]) stars = static_cast<int>(i) + 1;
    return stars;
}

Engine::Bounds LevelDataObject::FetchLevelBounds(float padding) const {
    // The box starts as a point at the origin, so it contains the origin wherever the cards lie. A
    // single card at (3, 2) gives a width of 3, and padding 1 makes it 4.
    Engine::Bounds bounds{};
    for (const auto& record : m_BoardCards)
        if (record) bounds.Encapsulate(Engine::Vector3(record->Position(), 0));
    bounds.Expand(padding);
    return bounds;
}

std::string LevelDataObject::ToString() const {
    std::string text = m_Name + ": type " + std::to_string(static_cast<int>(m_LevelType)) + ", difficulty " +
                       std::to_string(static_cast<int>(m_Difficulty)) + ", boosters " +
                       std::to_string(static_cast<int>(m_BoosterAvailability)) + ", stars";
    for (int t : starThresholds) text += " " + std::to_string(t);
    text += "\n";
    for (const auto& r : m_BoardCards) text += "  board " + (r ? r->ToString() : std::string("<empty>")) + "\n";
    for (const auto& r : m_RackedCards) text += "  rack " + (r ? r->ToString() : std::string("<empty>")) + "\n";
    return text;
}

} // namespace Velmora::Data
