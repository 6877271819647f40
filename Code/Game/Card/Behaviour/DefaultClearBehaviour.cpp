#include "Code/Game/Card/Behaviour/DefaultClearBehaviour.h"

#include <stdexcept>

#include "Code/Game/Card/Animation/CardClearFromBoardAnimation.h"
#include "Code/Game/Card/Animation/CardEntityAnimator.h"
#include "Code/Game/Card/Behaviour/InstantClearBehaviour.h"
#include "Code/Game/Card/Collections/BoardCardCollection.h"
#include "Code/Game/Card/Collections/ClearedCardCollection.h"
#include "Code/Game/Card/Collections/RackedCardCollection.h"
#include "Code/Game/Events/BoardClear.h"
#include "Code/Game/Events/BoardWithdrawn.h"
#include "Code/Game/Events/GameEventHandler.h"
#include "Code/Game/Events/Undo/UndoHandler.h"
#include "Code/Data/Card/ClearRules.h"
#include "Engine/Log/Log.h"

namespace Velmora::Game {

ClearedCardCollection* DefaultClearBehaviour::CardCollectionCleared() {
    if (!m_CardCollectionCleared) m_CardCollectionCleared.Reset(ClearedCardCollection::Find());
    return m_CardCollectionCleared.Get();
}

bool DefaultClearBehaviour::Clearable(BoardCardCollection& /*board*/, CardEntity& target) {
    // A tap also asks whether the card can lie on the pile at all (a wild top accepts every kind by its rule).
    return ClearedCardCollection::Accepts(target) && Clearable(target, ClearedCardCollection::ClearableTarget());
}

bool DefaultClearBehaviour::Clearable(const CardEntity& card, const CardEntity* pileTop) {
    if (!pileTop) return false;
    const Data::Card::ClearRules::Verdict verdict = Data::Card::ClearRules::Decide(pileTop->ToClearSubject(), card.ToClearSubject());
    if (verdict == Data::Card::ClearRules::Verdict::NoRule)
        Engine::Log::Info("<color=yellow>" + pileTop->Owner().Name() + " can't validate clear potential with " + card.Owner().Name() +
                          "</color>");
    return verdict == Data::Card::ClearRules::Verdict::Accepted;
}

void DefaultClearBehaviour::Clear(BoardCardCollection& board, CardEntity& target, const CardClearOptions& options) {
    board.StartCoroutine(ClearRoutine(Engine::Handle<BoardCardCollection>(&board), Engine::Handle<CardEntity>(&target), options));
}

Engine::Coroutine DefaultClearBehaviour::ClearRoutine(Engine::Handle<BoardCardCollection> board, Engine::Handle<CardEntity> target,
                                                      CardClearOptions options) {
    CardEntity* card = target.Get();
    // However this routine ends (also by an exception or a stop), the clear is over for whoever waits on it.
    struct CompleteOnExit {
        bool& complete;
        ~CompleteOnExit() { complete = true; }
    };
    if (!card || !board) {
        m_Complete = true;
        co_return;
    }
    // All or nothing: a card the cleared pile cannot hold stays where it is, and nothing is raised or recorded.
    ClearedCardCollection* pile = CardCollectionCleared();
    if (!pile || !ClearedCardCollection::Accepts(*card)) {
        Engine::Log::Error("[Board] " + card->Owner().Name() + (pile ? " can't lie on the cleared pile" : " has no cleared pile to go to") +
                           "; it stays on the board");
        m_Complete = true;
        co_return;
    }
    m_Complete = false;
    CompleteOnExit completeOnExit{m_Complete};
    card->SetObstructable(false);
    std::string name = card->Owner().Name();
    // Both scopes are frame locals: they close on the way out, also when the routine is stopped.
    Undo::UndoHandler::RecordUndoScope record(name + " clear behaviour");
    RackedCardCollection::WithdawDisabledScope rackGate(name + " clear behaviour");
    Events::GameEventHandler::RaiseEvent(std::make_shared<Events::BoardWithdrawn>(card));
    Events::GameEventHandler::RaiseEvent(std::make_shared<Events::BoardClear>(card, options));
    auto animation = std::make_shared<CardClearFromBoardAnimation>(*card, pile);
    try {
        pile->Deposit(*card, animation);
    } catch (const std::exception& error) {
        // Nothing of the move stays: the card is taken off the pile again and keeps its place on the board.
        Engine::Log::Error("[Board] " + name + " could not be cleared (" + error.what() + "); it stays on the board");
        CardEntityAnimator::Of(*card).StopAllAnimations();
        if (pile->Contains(*card)) {
            try {
                pile->Remove(*card);
            } catch (const std::exception&) {
            }
        }
        card->SetObstructable(true);
        record.Abandon();
        co_return;
    }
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
}

void InstantClearBehaviour::Clear(BoardCardCollection& board, CardEntity& target, const CardClearOptions& options) {
    Events::GameEventHandler::RaiseEvent(std::make_shared<Events::BoardWithdrawn>(&target));
    Events::GameEventHandler::RaiseEvent(std::make_shared<Events::BoardClear>(&target, options));
    board.Withdraw(target);
    m_Complete = true;
}

} // namespace Velmora::Game
