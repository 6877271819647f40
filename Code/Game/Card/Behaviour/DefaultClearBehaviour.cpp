#include "Code/Game/Card/Behaviour/DefaultClearBehaviour.h"

#include "Code/Game/Card/Animation/CardClearFromBoardAnimation.h"
#include "Code/Game/Card/Behaviour/InstantClearBehaviour.h"
#include "Code/Game/Card/Collections/BoardCardCollection.h"
#include "Code/Game/Card/Collections/ClearedCardCollection.h"
#include "Code/Game/Card/Collections/RackedCardCollection.h"
#include "Code/Game/Events/BoardClear.h"
#include "Code/Game/Events/BoardWithdrawn.h"
#include "Code/Game/Events/GameEventHandler.h"
#include "Code/Game/Events/Undo/UndoHandler.h"

namespace Velmora::Game {

ClearedCardCollection* DefaultClearBehaviour::CardCollectionCleared() {
    if (!m_CardCollectionCleared) m_CardCollectionCleared.Reset(ClearedCardCollection::Find());
    return m_CardCollectionCleared.Get();
}

bool DefaultClearBehaviour::Clearable(BoardCardCollection& /*board*/, CardEntity& target) {
    return Clearable(target, ClearedCardCollection::ClearableTarget());
}

bool DefaultClearBehaviour::Clearable(CardEntity& card, CardEntity::IClearableCard* target) {
    if (!target) return false;
    return target->ValidateClearPotential(card);
}

void DefaultClearBehaviour::Clear(BoardCardCollection& board, CardEntity& target, const CardClearOptions& options) {
    board.StartCoroutine(ClearRoutine(Engine::Handle<BoardCardCollection>(&board), Engine::Handle<CardEntity>(&target), options));
}

Engine::Coroutine DefaultClearBehaviour::ClearRoutine(Engine::Handle<BoardCardCollection> board, Engine::Handle<CardEntity> target,
                                                      CardClearOptions options) {
    CardEntity* card = target.Get();
    if (!card || !board) co_return;
    card->SetObstructable(false);
    m_Complete = false;
    std::string name = card->Owner().Name();
    // Both scopes are frame locals: they close on the way out, also when the routine is stopped.
    Undo::UndoHandler::RecordUndoScope record(name + " clear behaviour");
    RackedCardCollection::WithdawDisabledScope rackGate(name + " clear behaviour");
    Events::GameEventHandler::RaiseEvent(std::make_shared<Events::BoardWithdrawn>(card));
    Events::GameEventHandler::RaiseEvent(std::make_shared<Events::BoardClear>(card, options));
    auto animation = std::make_shared<CardClearFromBoardAnimation>(*card, CardCollectionCleared());
    if (auto* pile = CardCollectionCleared()) pile->Deposit(*card, animation);
    board->Withdraw(*card);
    board->ResolveUnobstructedCards(false);
    auto landed = animation->AwaitCompletion();
    co_await landed;
    rackGate.Dispose();
    // The step stays open until the resolution this clear started has finished, so that what it
    // reveals (an extra card's deal) is taken back by the same undo.
    if (board && board->Resolving()) {
        auto resolved = board->AwaitResolve();
        co_await resolved;
    }
    record.Dispose();
    m_Complete = true;
}

void InstantClearBehaviour::Clear(BoardCardCollection& board, CardEntity& target, const CardClearOptions& options) {
    Events::GameEventHandler::RaiseEvent(std::make_shared<Events::BoardWithdrawn>(&target));
    Events::GameEventHandler::RaiseEvent(std::make_shared<Events::BoardClear>(&target, options));
    board.Withdraw(target);
    m_Complete = true;
}

} // namespace Velmora::Game
