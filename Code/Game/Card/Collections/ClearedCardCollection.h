#pragma once
#include <memory>

#include "Code/Game/Card/CardEntity.h"
#include "Code/Game/Card/Collections/CardEntityCollection.h"
#include "Code/Game/Events/Undo/IUndoPerformer.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Object.h"

namespace Velmora::Game::Events {
class BoardClear;
class ClearedWithdrawn;
class RackWithdrawn;
class WildCardPurchase;
} // namespace Velmora::Game::Events

namespace Velmora::Game {

class CardEntityAnimation;

// The cleared pile: the pile the player plays onto. Its top card (the last) is the target of every
// clear and is published as ClearableTarget(). Cards arrive by the board's clear flight, the rack
// draw and a bought wild card, and leave only through undo and the two-hit clear. The card at position
// n (from 1) draws at order 2n on "GAME.CARD.CLEARED"; once the newest flight has landed only the top
// is shown (the cards below are deactivated).
class ClearedCardCollection : public CardEntityCollection,
                              public Undo::IUndoPerformer<Events::BoardClear>,
                              public Undo::IUndoPerformer<Events::ClearedWithdrawn>,
                              public Undo::IUndoPerformer<Events::RackWithdrawn>,
                              public Undo::IUndoPerformer<Events::WildCardPurchase> {
public:
    using ClearedCardCollectionEvent = Engine::Event<ClearedCardCollection&, CardEntity::IClearableCard&>;
    static inline ClearedCardCollectionEvent OnCardBecameClearable;

    // The top every clear is asked against (null when the pile is empty or none is enabled); the same
    // card as ClearableTargetCard().
    static CardEntity* ClearableTarget() { return ClearableTargetCard(); }
    // The top as a card (null when the pile is empty or none is enabled).
    static CardEntity* ClearableTargetCard();
    static ClearedCardCollection* Instance() { return s_Instance.Get(); }
    // The enabled pile, or the first in the scene.
    static ClearedCardCollection* Find();
    // Whether the card may lie on this pile (only clearable kinds can be a top).
    static bool Accepts(const CardEntity& card) { return dynamic_cast<const CardEntity::IClearableCard*>(&card) != nullptr; }

    // The card arrives with the animation: it plays, the card becomes the top at once, and when this
    // (the newest) animation completes the cards below the top are hidden.
    template <class T>
    void Deposit(CardEntity& card, std::shared_ptr<T> animation) {
        DepositAnimated(card, std::static_pointer_cast<CardEntityAnimation>(animation));
    }
    using CardEntityCollection::Deposit;
    void DepositAnimated(CardEntity& card, std::shared_ptr<CardEntityAnimation> animation);

    void LogCurrentClearableTarget() const;

    void PerformUndo(const Events::BoardClear& evnt) override;
    void PerformUndo(const Events::ClearedWithdrawn& evnt) override;
    void PerformUndo(const Events::RackWithdrawn& evnt) override;
    void PerformUndo(const Events::WildCardPurchase& evnt) override;

protected:
    void OnEnable() override { s_Instance.Reset(this); }
    void OnDisable() override {
        if (s_Instance.Get() == this) s_Instance.Reset();
    }
    void OnStart() override;
    void OnDeposited(CardEntity& card) override;
    void OnRemoved(CardEntity& card) override;
    void OnWithdrawn(CardEntity& card) override;

private:
    void HideBelowTop();
    void AnnounceTop(const CardEntity& cause);

    static inline Engine::Handle<ClearedCardCollection> s_Instance;
    Engine::Handle<CardEntity> m_ClearableTargetCard;
    std::shared_ptr<CardEntityAnimation> m_ClearAnimation;
    Engine::Event<>::Id m_ClearAnimationListener = 0;
};

} // namespace Velmora::Game
