/*
 * Runs the hit as one coroutine that Clear starts on the board. ClearRoutine withdraws the pile's
 * top card, awaits PathingRoutine, which flies it through the target and calls back on arrival,
 * then discards the hitter and takes the rope off. Cards and rope are read again from their
 * handles after a wait, since they may be destroyed meanwhile. One undo scope spans the whole run,
 * while the two withdrawal gates close before the refill from the rack.
 */
#include "Code/Game/Card/Special/TwoHitpointClearBehaviour.h"

#include <stdexcept>

#include "Code/Game/Card/Behaviour/DefaultClearBehaviour.h"
#include "Code/Game/Card/Collections/BoardCardCollection.h"
#include "Code/Game/Card/Collections/ClearedCardCollection.h"
#include "Code/Game/Card/Collections/DiscardCardCollection.h"
#include "Code/Game/Card/Collections/RackedCardCollection.h"
#include "Code/Game/Card/Special/TwoHitpointBehaviour.h"
#include "Code/Game/Events/BoardClear.h"
#include "Code/Game/Events/CardBehaviourRemoved.h"
#include "Code/Game/Events/ClearedWithdrawn.h"
#include "Code/Game/Events/DiscardedDeposited.h"
#include "Code/Game/Events/GameEventHandler.h"
#include "Code/Game/Events/RackWithdrawn.h"
#include "Code/Game/Events/Undo/UndoHandler.h"
#include "Code/Rendering/Card/CardEntityRenderer.h"
#include "Code/Utility/MathUtility.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/Transform.h"
#include "Engine/Random/Random.h"
#include "Engine/Time/Time.h"

namespace Velmora::Game {

// Looked up on first use and again whenever the handle is empty; the result can still be null, so
// callers check it.
ClearedCardCollection* TwoHitpointClearBehaviour::CardCollectionCleared() {
    if (!m_CardCollectionCleared) m_CardCollectionCleared.Reset(ClearedCardCollection::Find());
    return m_CardCollectionCleared.Get();
}

DiscardCardCollection* TwoHitpointClearBehaviour::CardCollectionDiscarded() {
    if (!m_CardCollectionDiscarded) m_CardCollectionDiscarded.Reset(Engine::SceneManager::FindComponent<DiscardCardCollection>());
    return m_CardCollectionDiscarded.Get();
}

bool TwoHitpointClearBehaviour::Clearable(BoardCardCollection& /*board*/, CardEntity& card) {
    return DefaultClearBehaviour::Clearable(card, ClearedCardCollection::ClearableTarget());
}

// The routine outlives this call, so it gets handles and its own copy of the options. It also
// writes members of this object, which must live until it ends.
void TwoHitpointClearBehaviour::Clear(BoardCardCollection& board, CardEntity& target, const CardClearOptions& options) {
    board.StartCoroutine(ClearRoutine(Engine::Handle<BoardCardCollection>(&board), Engine::Handle<CardEntity>(&target), options));
}

const Engine::AnimationCurve& TwoHitpointClearBehaviour::SpeedCurve() {
    // Keys pair progress with a rate in flight lengths per second: at 0.4 the rate is 5.5, so a
    // 0.02 s frame covers 0.11 of the distance, however long that is.
    static const Engine::AnimationCurve curve({{0, 4}, {0.4f, 5.5f}, {1, 4.5f}, {1.1f, 1.5f}, {1.55f, 0.5f}});
    return curve;
}

Engine::Coroutine TwoHitpointClearBehaviour::ClearRoutine(Engine::Handle<BoardCardCollection> board, Engine::Handle<CardEntity> targetHandle,
                                                          CardClearOptions options) {
    m_Complete = false;
    CardEntity* target = targetHandle.Get();
    if (!target || !board) co_return;
    auto* rope = target->Behaviours().OfType<Card::TwoHitpointBehaviour>();
    if (!rope) throw std::runtime_error("Failed to perform TwoHitpoint expected behaviour as no TwoHitpointBehaviour component was not resolved .. ");
    Engine::Handle<Card::TwoHitpointBehaviour> ropeHandle(rope);
    // Frame locals, declared in opening order so that they close rack, board, then undo on the way out.
    Undo::UndoHandler::RecordUndoScope record(target->Owner().Name() + " TwoHitpoint clear");
    BoardCardCollection::WithdawDisabledScope boardGate("TwoHitpoint clear");
    RackedCardCollection::WithdawDisabledScope rackGate("TwoHitpoint clear");

    ClearedCardCollection* pile = CardCollectionCleared();
    // Without a hitter the flight, events and discard are skipped, but the rope still comes off
    // below.
    CardEntity* hitter = pile ? pile->WithdrawFromTop() : nullptr;
    Engine::Handle<CardEntity> hitterHandle(hitter);
    if (hitter) {
        // The release runs as the target's own coroutine and is not awaited, so the hitter flies
        // on while the rope loosens.
        co_await PathingRoutine(hitterHandle, targetHandle, [targetHandle, ropeHandle] {
            if (CardEntity* t = targetHandle.Get())
                if (auto* r = ropeHandle.Get()) t->StartCoroutine(r->ReleaseFromTarget());
        });
        // The event names the hitter as the cleared card, because the target stays on the board.
        Events::GameEventHandler::RaiseEvent(std::make_shared<Events::BoardClear>(hitterHandle.Get(), options));
        Events::GameEventHandler::RaiseEvent(std::make_shared<Events::ClearedWithdrawn>(hitterHandle.Get()));
        co_await Engine::WaitSeconds{1.0f};
        if ((hitter = hitterHandle.Get())) {
            Events::GameEventHandler::RaiseEvent(std::make_shared<Events::DiscardedDeposited>(hitter));
            if (auto* discard = CardCollectionDiscarded()) discard->Deposit(*hitter);
            // The flight left the card spun and faded out; both are reset for the discard pile.
            hitter->GetTransform().SetRotation(Engine::Quaternion::Identity());
            if (auto* r = hitter->CardRenderer()) r->SetAlpha(1);
        }
    }
    if ((target = targetHandle.Get()))
        if (auto* r = ropeHandle.Get()) {
            // Raised before the removal, so listeners still find the rope on the card.
            Events::GameEventHandler::RaiseEvent(std::make_shared<Events::CardBehaviourRemoved>(target, r));
            target->RemoveBehaviour(*r);
        }
    rackGate.Dispose();
    boardGate.Dispose();

    // A pile of one card is empty after the hit and gets refilled; a pile of two keeps one and
    // draws nothing.
    if ((pile = CardCollectionCleared()) && pile->CardCount() == 0) {
        auto* rack = Engine::SceneManager::FindComponent<RackedCardCollection>();
        if (rack && rack->CardCount() > 0) {
            CardEntity* first = rack->First();
            CardEntityCollection::SilentWithdrawScope silent(*rack);
            Events::GameEventHandler::RaiseEvent(std::make_shared<Events::RackWithdrawn>(first));
            rack->Withdraw(*first, RackedCardCollection::WithdrawOptions{false});
            silent.Dispose();
            // Waiting here keeps the undo step open and the clear incomplete until the draw has
            // finished.
            auto drawn = rack->AwaitWithdrawCompletion();
            co_await drawn;
        }
    }
    record.Dispose();
    m_Complete = true;
}

Engine::Coroutine TwoHitpointClearBehaviour::PathingRoutine(Engine::Handle<CardEntity> cleared, Engine::Handle<CardEntity> target,
                                                            std::function<void()> onReachedTarget) {
    CardEntity* hitter = cleared.Get();
    CardEntity* goal = target.Get();
    if (!hitter || !goal) co_return;
    // Start and direction are sampled once, so the flight does not follow a target that moves.
    Engine::Vector3 origin = hitter->GetTransform().Position();
    Engine::Vector3 d = goal->GetTransform().Position() - origin;
    bool reached = false;
    while ((hitter = cleared.Get())) {
        float dd = Engine::Vector3::Dot(d, d);
        // Progress is the travelled offset projected on d: 0 at the start, 1 at the target.
        float t = dd > 0 ? Engine::Vector3::Dot(hitter->GetTransform().Position() - origin, d) / dd : 1.0f;
        if (t >= 1) {
            if (!reached) {
                reached = true;
                if (onReachedTarget) onReachedTarget();
                // The hitter leaves at a random angle. Turning d changes the projection, so t is
                // computed again and may fall below 1; the reached flag keeps the callback from
                // running twice.
                d = MathUtility::RotateVector2(d, {0, 0, 0}, Engine::Random::Range(-30.0f, 30.0f));
                d.z = 0;
                dd = Engine::Vector3::Dot(d, d);
                t = dd > 0 ? Engine::Vector3::Dot(hitter->GetTransform().Position() - origin, d) / dd : 1.0f;
            }
            if (t >= 1) {
                // Fades from 1 at t = 1 through 0.5 at t = 1.275 to 0 at t = 1.55.
                if (auto* r = hitter->CardRenderer()) r->SetAlpha((1.55f - t) / (1.55f - 1.0f));
                if (t >= 1.55f) co_return;
            }
        }
        float v = SpeedCurve().Evaluate(t);
        hitter->GetTransform().SetPosition(hitter->GetTransform().Position() + d * (Engine::Time::DeltaTime() * v));
        hitter->GetTransform().SetLocalRotation(hitter->GetTransform().LocalRotation() * Engine::Quaternion::EulerZ(-0.65f * v));
        co_await Engine::NextFrame{};
    }
}

} // namespace Velmora::Game
