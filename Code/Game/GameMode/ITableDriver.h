#pragma once
#include <functional>
#include <memory>
#include <string>

#include "Code/Data/Level/LevelDataObject.h"
#include "Code/Game/Streak/StreakCounter.h"
#include "Engine/Core/Event.h"
#include "Engine/Math/Vector.h"
#include "Engine/Routines/Coroutine.h"

namespace Velmora::Game {

class CardEntity;

// The switches a board clear was made with (the board's clear options as the game mode reads them).
struct TableClearOptions {
    bool IncrementScore = true;
    bool IncrementStreak = true;
};

// What the game mode needs of the card table of one level: the board, the rack and the cleared pile with
// their events, the deal, the draw, the continue cards and the withdraw gates. The table's piles satisfy it
// through `PileTableDriver`, an adapter on the game mode's object.
// Events are raised synchronously on the main thread, each after the pile's state has changed.
class ITableDriver {
public:
    virtual ~ITableDriver() = default;

    // A board card was cleared onto the pile (with the cleared card's streak facts and the clear options).
    Engine::Event<const Streak::StreakStepCard&, const TableClearOptions&> OnCardCleared;
    // A rack card is being drawn (before it leaves the rack); the flag says whether the draw breaks the streak.
    Engine::Event<bool> OnRackWithdraw;
    Engine::Event<> OnRackEmptied;
    Engine::Event<> OnBoardEmptied;
    // A card was put into the rack after the deal / taken off or put onto the board / taken off or put onto
    // the cleared pile, with that card.
    Engine::Event<CardEntity*> OnRackDeposited;
    Engine::Event<CardEntity*> OnBoardWithdrawn;
    Engine::Event<CardEntity*> OnBoardDeposited;
    Engine::Event<CardEntity*> OnClearedWithdrawn;
    Engine::Event<CardEntity*> OnClearedDeposited;

    // How a card drawn from the rack reaches the pile: the game mode's rack withdraw routine, run by the
    // table for every draw (Drawing() holds until it ends). Empty: RackFlight.
    std::function<Engine::Coroutine(CardEntity& card)> RackWithdrawRoutine;
    // The plain draw: the card flies onto the cleared pile (a card that cannot be cleared only animates),
    // with undo unavailable until it has landed.
    virtual Engine::Coroutine RackFlight(CardEntity& card) = 0;

    // Builds the level's cards (behind the curtain); the deal lays them out when the settlement runs it.
    virtual void PrepareLayout(const Data::LevelDataObject& level) = 0;
    virtual Engine::Coroutine Deal() = 0;

    virtual int BoardCount() const = 0;
    virtual int RackCount() const = 0;
    virtual int ClearedCount() const = 0;
    // Wild cards among the rack's cards (the rest are plain rack cards for the rack score).
    virtual int RackWildCardCount() const = 0;
    // Some uncovered board card is accepted by the cleared pile's top.
    virtual bool BoardClearable() const = 0;
    virtual bool TopIsWildCard() const = 0;

    // Draws the rack's next card onto the pile without the tap checks; Drawing() holds until it has landed.
    virtual void WithdrawFirstRackCard(bool breakStreak, bool silent) = 0;
    virtual bool Drawing() const = 0;
    // Continue payout: `count` random rank cards, made just below and right of the rack slots they fill
    // (the current card count onwards) on the rack's layer, fly there and are deposited together.
    virtual Engine::Coroutine DepositContinueCards(int count) = 0;
    virtual void RaiseRackAdvantage(float atLeast) = 0;
    virtual void SetAdvantages(float rack, float board) = 0;

    // Withdraw gates: while a returned token lives, taps on the board (or draws from the rack) are refused.
    virtual std::shared_ptr<void> DisableBoardWithdraw(const std::string& reason) = 0;
    virtual std::shared_ptr<void> DisableRackWithdraw(const std::string& reason) = 0;
    virtual bool BoardWithdrawEnabled() const = 0;
    virtual bool RackWithdrawEnabled() const = 0;
    // Hides every board card (the debug win), keeping them in the board's list.
    virtual void DeactivateBoardCards() = 0;
    // A wild card bought from the game screen: made under `screenPoint` (pixels), recorded for undo (the
    // purchase event, with what it cost for the refund: coins, or one wild card back into the bank), and
    // flown onto the cleared pile, where it lands after `flight` seconds; undo waits for the landing.
    virtual void PlaceBoughtWildCard(Engine::Vector2 screenPoint, int refundAmount, bool refundAsConsumable, float flight) = 0;
};

} // namespace Velmora::Game
