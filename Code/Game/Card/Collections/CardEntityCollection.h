#pragma once
#include <string>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/SceneObject.h"

namespace Velmora::Game {

class CardEntity;

// The base of every pile of cards on the table (board, rack, cleared and discard piles, and the level
// editor's board and rack). Holds an ordered list of cards (index 0 is the bottom, `First`; the last
// index is the top, `Last`) and fixes one order of hooks and events for every change, so that piles
// specialise what happens to a card only through the hooks while everybody observes every pile the
// same way:
//
//   Deposit:   OnBeforeDeposited(card), append, OnDeposited(card) (the card already counts),
//              OnCardDeposited.
//   Range:     OnBeforeDeposited(cards), append all, OnDeposited(cards), OnCardDeposited per card.
//   Remove:    take out, OnRemoved(card), and when now empty OnEmptied() then OnCollectionEmptied.
//   Withdraw:  Remove, OnCardWithdrawn (unless silenced), OnWithdrawn(card).
//
// A withdrawal of a card the pile does not hold logs the error and returns without events or hooks
// (nothing was withdrawn, so nobody may be told it was). The list holds handles; the cards are
// scene objects owned by the scene. Main thread only; hooks and subscribers run synchronously and
// may re-enter, every step being complete before the next is told.
class CardEntityCollection : public Engine::Component {
public:
    static constexpr const char* SORTING_LAYER_BOARD_ID = "GAME.CARD.BOARD";
    static constexpr const char* SORTING_LAYER_RACKED_ID = "GAME.CARD.RACKED";
    static constexpr const char* SORTING_LAYER_CLEARED_ID = "GAME.CARD.CLEARED";
    static constexpr const char* SORTING_LAYER_PATH_ID = "GAME.CARD.PATH";
    static int SORTING_LAYER_BOARD();
    static int SORTING_LAYER_RACKED();
    static int SORTING_LAYER_CLEARED();
    static int SORTING_LAYER_PATH();

    // Silences OnCardWithdrawn of one collection while it is open. At most one per collection: a new
    // scope replaces the one there, and disposing any scope ends the silence.
    class SilentWithdrawScope {
    public:
        explicit SilentWithdrawScope(CardEntityCollection& target);
        ~SilentWithdrawScope();
        SilentWithdrawScope(const SilentWithdrawScope&) = delete;
        SilentWithdrawScope& operator=(const SilentWithdrawScope&) = delete;
        void Dispose();

    private:
        Engine::Handle<CardEntityCollection> m_Target;
        bool m_Disposed = false;
    };

    Engine::Event<CardEntityCollection&> OnCollectionEmptied;
    Engine::Event<CardEntityCollection&, CardEntity&> OnCardDeposited;
    Engine::Event<CardEntityCollection&, CardEntity&> OnCardWithdrawn;

    int CardCount() const { return static_cast<int>(m_Cards.size()); }
    bool Emptied() const { return m_Cards.empty(); }
    virtual CardEntity* First() const;
    CardEntity* Last() const;
    // The cards in list order (destroyed cards read as null).
    std::vector<CardEntity*> Cards() const;
    CardEntity* operator[](int i) const { return FetchCardAt(i); }
    virtual bool Contains(const CardEntity& card) const;
    // Cards of card type T (a kind or an interface a kind implements), in list order; destroyed cards
    // are skipped.
    template <class T>
    std::vector<T*> FetchAllOfType() const {
        std::vector<T*> out;
        for (auto& h : m_Cards)
            if (auto* card = h.Get())
                if (auto* t = dynamic_cast<T*>(card)) out.push_back(t);
        return out;
    }

    void Deposit(CardEntity& card);
    void DepositRange(const std::vector<CardEntity*>& cards);
    CardEntity* Withdraw(CardEntity& card);
    CardEntity* WithdrawFromTop();
    CardEntity* WithdrawFromBottom();
    // Takes a card out without the withdrawal event (undo and the piles themselves).
    virtual CardEntity* Remove(CardEntity& card);
    // Takes every card out, in list order, running no hook and raising no event.
    std::vector<CardEntity*> Clear();

    // One line per card, bottom first: "[i] <kind text> <Front|Back> (x, y) <angle>" — the canonical
    // dump for tests, logs and bug reports.
    std::string ToString() const;
    void DEBUG_LOG_COLLECTION() const;

protected:
    CardEntity* FetchCardAt(int i) const;
    void DepositAtIndex(CardEntity& card, int index);
    // Makes `cards` the list, in that order, running no hook and raising no event (the editor's reorders).
    void ReplaceCards(const std::vector<CardEntity*>& cards);
    bool SilentlyWithdraw() const { return m_SilentWithdrawScope != nullptr; }

    virtual void OnCollectionAwake() {}
    virtual void OnRemoved(CardEntity& /*card*/) {}
    virtual void OnWithdrawn(CardEntity& /*card*/) {}
    virtual void OnDeposited(CardEntity& /*card*/) {}
    virtual void OnBeforeDeposited(CardEntity& /*card*/) {}
    virtual void OnDeposited(const std::vector<CardEntity*>& /*cards*/) {}
    virtual void OnBeforeDeposited(const std::vector<CardEntity*>& /*cards*/) {}
    virtual void OnEmptied() {}

    void OnCreate() override { OnCollectionAwake(); }

private:
    void LogMissing(const CardEntity& card) const;

    std::vector<Engine::Handle<CardEntity>> m_Cards;
    SilentWithdrawScope* m_SilentWithdrawScope = nullptr;
};

} // namespace Velmora::Game
