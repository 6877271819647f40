#pragma once
#include <memory>

#include "Code/Game/Card/Collections/CardEntityCollection.h"
#include "Code/Game/Events/Undo/IUndoPerformer.h"
#include "Engine/Core/Object.h"

namespace Velmora::Game::Events {
class DiscardedDeposited;
}

namespace Velmora::Game {

class CardEntityAnimation;

// The discard pile (the design's DiscardedCardCollection) for cards that leave play without reaching
// the cleared pile: the opened lock and key and the top card a two-hit clear takes. A card arriving
// there is moved onto the pile, reset when it can be, and hidden: at once, or once its animation ends.
class DiscardCardCollection : public CardEntityCollection, public Undo::IUndoPerformer<Events::DiscardedDeposited> {
public:
    template <class T>
    void Deposit(CardEntity& card, std::shared_ptr<T> animation) {
        DepositAnimated(card, std::static_pointer_cast<CardEntityAnimation>(animation));
    }
    using CardEntityCollection::Deposit;
    void DepositAnimated(CardEntity& card, std::shared_ptr<CardEntityAnimation> animation);

    void PerformUndo(const Events::DiscardedDeposited& evnt) override;

protected:
    void OnCollectionAwake() override;
    void OnDeposited(CardEntity& card) override;

private:
    void ResetCard(CardEntity& card);

    bool m_DepositingAnimated = false;
};

using DiscardedCardCollection = DiscardCardCollection;

} // namespace Velmora::Game
