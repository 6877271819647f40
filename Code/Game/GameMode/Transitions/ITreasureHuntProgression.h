#pragma once
#include <memory>

#include "Code/Game/GameMode/GameModeContents.h"

namespace Velmora::Game {

// What the treasure-hunt levels ask of the treasure hunt, which lives above the game: whether a hunt is
// there to report to, the report of a won level, and the hunt's map. The treasure hunt implements and
// registers it; with nothing registered there is no hunt.
class ITreasureHuntProgression {
public:
    virtual ~ITreasureHuntProgression() = default;
    // A treasure-hunt campaign exists to take the level's win.
    virtual bool CampaignPresent() const = 0;
    // A treasure-hunt level was won: the hunt moves on past it (and saves).
    virtual void OnLevelCompleted(const GameModeContents& contents) = 0;
    // Opens the map, with the results of the level just played when there are some. With
    // `startLevelAfterEntry`, the map starts its current level once its entry animation has finished.
    virtual void OpenMap(std::shared_ptr<GameResults> results, bool startLevelAfterEntry) = 0;
    // Unloads an open map at once (a treasure-hunt level is starting).
    virtual void UnloadMap() = 0;

    static ITreasureHuntProgression* Current() { return Slot().get(); }
    static void SetCurrent(std::unique_ptr<ITreasureHuntProgression> progression) { Slot() = std::move(progression); }

private:
    static std::unique_ptr<ITreasureHuntProgression>& Slot() {
        static std::unique_ptr<ITreasureHuntProgression> progression;
        return progression;
    }
};

} // namespace Velmora::Game
