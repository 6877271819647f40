#pragma once
#include "Code/Game/Events/WildCardPurchase.h"
#include "Code/Game/Events/Undo/IUndoableOf.h"
#include "Code/Game/GameMode/GameMode.h"

namespace Velmora::Game {

// The game mode of standard levels: the results at the end (rack score, coins and the best-of-retries stars
// on a win; the failure analytics and fade on a loss), the undo paid from the bank or with coins, and the
// pause screen with its quit and debug win/lose actions.
class MainGameMode : public GameMode, public Undo::IUndoPerformer<Events::WildCardPurchase> {
public:
    static constexpr float WILDCARD_FLIGHT = 0.4f;

    static constexpr int RACK_SCORE_WILD_CARD = 750;
    static constexpr int RACK_SCORE_CARD = 500;

    // The game screen's pause button; acts only once the session is ready.
    void OnGameViewWantsPause();
    // Undo from the bank or bought (the caller has checked availability).
    void OnWantsUndoPayoutViaConsumableBank();
    void OnWantsUndoPayoutViaPurchase(int cost);
    virtual void PerformUndo();
    // A wild card from the bank or bought with coins: onto the pile, refundable by undo. Ignored while the
    // rack or the board refuses withdrawals (the settlement, a tutorial's gate, the quit confirmation).
    void OnWantsWildcardPayoutViaConsumableBank();
    void OnWantsWildcardPayoutViaPurchase(int cost);
    // Neither owned nor affordable: the shop.
    void OnUnableToPurchaseConsumable();
    // An undone wild-card purchase makes the next one cheaper again.
    void PerformUndo(const Events::WildCardPurchase& evnt) override;

    void OnGameModeUnloaded() override;

protected:
    void OnSessionReady() override;
    void OnGameEnd() override;
    void OnGameWin() override;
    void OnGameLose() override;

private:
    void PayoutWildcard(int refundAmount, bool refundAsConsumable);
    void UnsubscribeScreen();
};

} // namespace Velmora::Game
