#pragma once
#include <set>

#include "Code/Game/Card/Behaviour/CardBehaviour.h"
#include "Code/Game/Card/Behaviour/ICardInstallListener.h"
#include "Code/Game/Card/Behaviour/ICardReinstallListener.h"
#include "Code/Game/Card/Behaviour/ICardUninstallListener.h"
#include "Code/Game/Card/CardClearOptions.h"
#include "Code/Game/Events/Undo/IUndoableOf.h"
#include "Engine/Core/Object.h"
#include "Engine/Routines/Coroutine.h"

namespace Velmora::Game {
class BoardCardCollection;
class CardEntityCollection;
class RackedCardCollection;
class RankShiftRankCard;
namespace Events {
class BoardClear;
class RackWithdrawn;
} // namespace Events
} // namespace Velmora::Game

namespace Velmora::Game::Card {

// Moves its rank-shift card one rank on every move of the player: each ticking board clear of
// another card and each rack draw but a wild or tornado card. Undo shifts back, but only for the
// moves that did shift the card: each recorded clear or draw is remembered when this behaviour
// shifted for it (a card that is face down, already cleared or hit by a rope moves not at all).
class RankShiftBehaviour : public CardBehaviour,
                           public ICardInstallListener<RankShiftRankCard>,
                           public ICardUninstallListener<RankShiftRankCard>,
                           public ICardReinstallListener<RankShiftRankCard>,
                           public Undo::IUndoableOf<Events::BoardClear>,
                           public Undo::IUndoableOf<Events::RackWithdrawn> {
public:
    static constexpr int UNSHIFT_FRAME_ENDS = 5;

    bool Cleared() const { return m_Cleared; }
    RankShiftRankCard* ShiftTarget() const { return m_ShiftTarget.Get(); }
    // Whether the card actually moved.
    bool ShiftRank();
    Engine::Coroutine UnshiftRank();

    void Install(RankShiftRankCard& card) override;
    void Uninstall(RankShiftRankCard& card) override;
    void Reinstall(RankShiftRankCard& card) override;

    void RecordUndo(const Events::BoardClear& evnt) override;
    void PerformUndo(const Events::BoardClear& evnt) override;
    void RecordUndo(const Events::RackWithdrawn& evnt) override;
    void PerformUndo(const Events::RackWithdrawn& evnt) override;

protected:
    void OnPrepareBehaviour(CardEntity& target) override;

private:
    static BoardCardCollection* FindBoard();
    static RackedCardCollection* FindRack();
    void OnClearedCard(CardEntity& card, CardClearOptions& options);
    void OnRackedCardWithdrawn(CardEntityCollection& collection, CardEntity& card);

    static inline Engine::Handle<BoardCardCollection> s_Board;
    static inline Engine::Handle<RackedCardCollection> s_Rack;
    Engine::Handle<RankShiftRankCard> m_ShiftTarget;
    bool m_Cleared = false;
    bool m_Subscribed = false;
    // The last recorded clear and draw (the shift that follows them belongs to them), and the
    // recorded events this behaviour shifted for.
    const Events::BoardClear* m_LastBoardClear = nullptr;
    const Events::RackWithdrawn* m_LastRackWithdrawn = nullptr;
    std::set<const void*> m_Shifted;
};

} // namespace Velmora::Game::Card
