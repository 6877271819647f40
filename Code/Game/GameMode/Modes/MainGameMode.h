#pragma once
#include "Code/Game/GameMode/GameMode.h"

namespace Velmora::Game {

// The game mode of standard levels: the results at the end (rack score, coins and the best-of-retries stars
// on a win; the failure analytics and fade on a loss), the undo paid from the bank or with coins, and the
// pause screen with its quit and debug win/lose actions.
class MainGameMode : public GameMode {
public:
    static constexpr int RACK_SCORE_WILD_CARD = 750;
    static constexpr int RACK_SCORE_CARD = 500;

    // The game screen's pause button; acts only once the session is ready.
    void OnGameViewWantsPause();
    // Undo from the bank or bought (the caller has checked availability).
    void OnWantsUndoPayoutViaConsumableBank();
    void OnWantsUndoPayoutViaPurchase(int cost);
    virtual void PerformUndo();

    void OnGameModeUnloaded() override;

protected:
    void OnGameEnd() override;
    void OnGameWin() override;
    void OnGameLose() override;
};

} // namespace Velmora::Game
