#include "Code/Game/Card/Collections/DiscardCardCollection.h"

#include "Code/Game/Card/Animation/CardEntityAnimation.h"
#include "Code/Game/Card/Animation/CardEntityAnimator.h"
#include "Code/Game/Card/CardEntity.h"
#include "Code/Game/Card/Kinds/IResettable.h"
#include "Code/Game/Events/DiscardedDeposited.h"
#include "Code/Game/Events/Undo/UndoHandler.h"
#include "Engine/Core/Transform.h"

namespace Velmora::Game {

void DiscardCardCollection::OnCollectionAwake() {
    Undo::UndoHandler::Subscribe<Events::DiscardedDeposited>(static_cast<Undo::IUndoPerformer<Events::DiscardedDeposited>*>(this));
}

void DiscardCardCollection::ResetCard(CardEntity& card) {
    if (auto* resettable = dynamic_cast<IResettable*>(&card)) resettable->Reset();
}

void DiscardCardCollection::OnDeposited(CardEntity& card) {
    card.GetTransform().SetPosition(GetTransform().Position());
    card.Owner().SetParent(&Owner(), true);
    ResetCard(card);
    // A card out of play is never drawn again: the pile lies where the cleared pile lies, and a reset
    // card (full opacity) would cover the cleared pile's real top. An animated deposit shows the card
    // for its flight and hides it when the flight ends.
    if (!m_DepositingAnimated) card.Owner().SetActive(false);
}

void DiscardCardCollection::DepositAnimated(CardEntity& card, std::shared_ptr<CardEntityAnimation> animation) {
    Engine::Vector3 at = card.GetTransform().Position();
    m_DepositingAnimated = animation != nullptr;
    Deposit(card);
    m_DepositingAnimated = false;
    card.GetTransform().SetPosition(at);
    if (!animation) return;
    Engine::Handle<DiscardCardCollection> self(this);
    Engine::Handle<CardEntity> handle(&card);
    animation->OnComplete.Add([self, handle] {
        auto* pile = self.Get();
        auto* c = handle.Get();
        if (!pile || !c) return;
        c->GetTransform().SetPosition(pile->GetTransform().Position());
        pile->ResetCard(*c);
        c->Owner().SetActive(false);
    });
    CardEntityAnimator::Of(card).PlayAnimation(animation);
}

void DiscardCardCollection::PerformUndo(const Events::DiscardedDeposited& evnt) {
    if (CardEntity* card = evnt.Deposited())
        if (Contains(*card)) Remove(*card);
}

} // namespace Velmora::Game
