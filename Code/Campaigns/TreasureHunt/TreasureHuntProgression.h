#pragma once
#include "Code/Game/GameMode/Transitions/ITreasureHuntProgression.h"

namespace Velmora::Data::Campaign {

// The treasure hunt as its levels' transition handler sees it: the registered campaign and its map.
class TreasureHuntProgression : public Game::ITreasureHuntProgression {
public:
    bool CampaignPresent() const override;
    void OnLevelCompleted(const Game::GameModeContents& contents) override;
    void OpenMap(std::shared_ptr<Game::GameResults> results, bool startLevelAfterEntry) override;
    void UnloadMap() override;
};

} // namespace Velmora::Data::Campaign
