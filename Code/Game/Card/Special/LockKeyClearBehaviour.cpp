/*
 * Clears a lock and a key together when either of them is the target. Clearable and Clear both
 * find the partner through ResolveLockKeyPair, and Clear then starts UnlockRoutine on the board.
 * That routine raises the events, flies the key to the lock, plays the unlock clip, moves both
 * cards to the discard collection and lets the board resolve newly uncovered cards. Input stays
 * disabled and one undo scope stays open until that last step has finished.
 */
#include "Code/Game/Card/Special/LockKeyClearBehaviour.h"

#include <stdexcept>

#include "Code/Game/Card/Animation/CardClearAnimation.h"
#include "Code/Game/Card/Collections/BoardCardCollection.h"
#include "Code/Game/Card/Collections/DiscardCardCollection.h"
#include "Code/Game/Card/Kinds/KeyCard.h"
#include "Code/Game/Card/Kinds/LockCard.h"
#include "Code/Game/Card/Special/KeyCardAnimator.h"
#include "Code/Game/Events/BoardWithdrawn.h"
#include "Code/Game/Events/DiscardedDeposited.h"
#include "Code/Game/Events/GameEventHandler.h"
#include "Code/Game/Events/Undo/UndoHandler.h"
#include "Code/Game/Utility/CardEntityObstructionUtility.h"
#include "Code/Rendering/Card/CardEntityRenderer.h"
#include "Code/Input/ExtendedInputModule.h"
#include "Code/Utility/MathUtility.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/Transform.h"
#include "Engine/Log/Log.h"

namespace Velmora::Game {

// Takes the first unobstructed card of the type when the board has several, and leaves the pointer
// null when it has none.
template <class T>
bool LockKeyClearBehaviour::FindCard(BoardCardCollection& board, T*& card) {
    card = nullptr;
    auto found = board.FetchAllUnobstructedCardsOfType<T>();
    if (!found.empty()) card = found.front();
    return card != nullptr;
}

// The given card fills its own side of the pair and the board supplies the other. A card that is
// neither lock nor key leaves both pointers null and gives false.
bool LockKeyClearBehaviour::ResolveLockKeyPair(BoardCardCollection& board, CardEntity& card, LockCard*& lockCard, KeyCard*& keyCard) {
    lockCard = nullptr;
    keyCard = nullptr;
    if (auto* lock = dynamic_cast<LockCard*>(&card)) {
        lockCard = lock;
        FindCard<KeyCard>(board, keyCard);
    } else if (auto* key = dynamic_cast<KeyCard*>(&card)) {
        keyCard = key;
        FindCard<LockCard>(board, lockCard);
    }
    return lockCard && keyCard;
}

DiscardCardCollection* LockKeyClearBehaviour::CardCollectionDiscarded() {
    if (!m_CardCollectionDiscarded) m_CardCollectionDiscarded.Reset(Engine::SceneManager::FindComponent<DiscardCardCollection>());
    return m_CardCollectionDiscarded.Get();
}

bool LockKeyClearBehaviour::Clearable(BoardCardCollection& board, CardEntity& card) {
    LockCard* lock = nullptr;
    KeyCard* key = nullptr;
    // The partner was picked from unobstructed cards, but the given card was not, so it still has
    // to be tested here.
    if (ResolveLockKeyPair(board, card, lock, key))
        return !CardEntityObstructionUtility::IsObstructed(*lock) && !CardEntityObstructionUtility::IsObstructed(*key);
    Engine::Log::Error("failed to resolve Lock/Key card instances for given card: " + card.Owner().Name());
    return false;
}

void LockKeyClearBehaviour::Clear(BoardCardCollection& board, CardEntity& target, const CardClearOptions& /*options*/) {
    m_Complete = false;
    LockCard* lock = nullptr;
    KeyCard* key = nullptr;
    if (!ResolveLockKeyPair(board, target, lock, key)) throw std::runtime_error("");
    // The handles let the routine notice if the board or a card is destroyed during the animation.
    board.StartCoroutine(UnlockRoutine(Engine::Handle<BoardCardCollection>(&board), Engine::Handle<LockCard>(lock), Engine::Handle<KeyCard>(key)));
}

Engine::Coroutine LockKeyClearBehaviour::UnlockRoutine(Engine::Handle<BoardCardCollection> board, Engine::Handle<LockCard> lockHandle,
                                                       Engine::Handle<KeyCard> keyHandle) {
    UI::Input::ExtendedInputModule::InputDisabledScope noInput;
    // Stays open across the waits below, so the events of the pair and of the reveals that follow
    // belong to one undo step.
    Undo::UndoHandler::RecordUndoScope record("lock/key clear behaviour");
    LockCard* lock = lockHandle.Get();
    KeyCard* key = keyHandle.Get();
    if (!lock || !key || !board) co_return;
    // The four events are raised before the cards are moved, deposits first and then withdrawals.
    Events::GameEventHandler::RaiseEvent(std::make_shared<Events::DiscardedDeposited>(lock));
    Events::GameEventHandler::RaiseEvent(std::make_shared<Events::DiscardedDeposited>(key));
    Events::GameEventHandler::RaiseEvent(std::make_shared<Events::BoardWithdrawn>(lock));
    Events::GameEventHandler::RaiseEvent(std::make_shared<Events::BoardWithdrawn>(key));
    lock->SetSortingLayer(CardEntityCollection::SORTING_LAYER_PATH());
    key->SetSortingLayer(CardEntityCollection::SORTING_LAYER_PATH());
    key->SetSortingPriority(lock->SortingPriority() + 1);

    co_await KeyReleaseRoutine(keyHandle, lockHandle);
    // The key is discarded as soon as its clip ends; the lock follows after its own clip.
    if ((key = keyHandle.Get()))
        if (auto* discard = CardCollectionDiscarded()) discard->Deposit(*key);
    if ((lock = lockHandle.Get())) co_await LockCardAnimator::AwaitUnlockAnimation(*lock);
    if ((lock = lockHandle.Get()))
        if (auto* discard = CardCollectionDiscarded()) discard->Deposit(*lock);
    if (!board) co_return;
    // Either card may have left the board by now, so Withdraw is called just for one it still
    // contains.
    if ((key = keyHandle.Get()) && board->Contains(*key)) board->Withdraw(*key);
    if ((lock = lockHandle.Get()) && board->Contains(*lock)) board->Withdraw(*lock);
    // Both cards must be off the board first, or they would still count as covering the cards
    // beneath them.
    auto revealed = board->ResolveUnobstructedCards(false);
    co_await revealed;
    // Closed after the reveals have been awaited; closing it earlier would leave their events
    // outside this undo step.
    record.Dispose();
    noInput.Release();
}

Engine::Coroutine LockKeyClearBehaviour::KeyReleaseRoutine(Engine::Handle<KeyCard> keyHandle, Engine::Handle<LockCard> destination) {
    KeyCard* key = keyHandle.Get();
    LockCard* lock = destination.Get();
    if (!key || !lock) {
        m_Complete = true;
        co_return;
    }
    key->SetSortingLayer(CardEntityCollection::SORTING_LAYER_PATH());
    // Draws the key above the lock it flies to: a lock at priority 4 puts the key at 6.
    key->SetSortingPriority(lock->SortingPriority() + 2);
    Engine::Vector3 k = key->GetTransform().Position(), l = lock->GetTransform().Position();
    // The control point lies at the lock's x and 3.5 above the key's y, which bends the path into
    // an arc. A key at (0, 0) and a lock at (4, 2) give (4, 3.5).
    Engine::Vector3 start{k.x, k.y, 0}, end{l.x, l.y, 0}, control{l.x, k.y + 3.5f, 0};
    float d = SpinDirection(k.x, l.x);
    Engine::Quaternion from = key->GetTransform().Rotation(), to = lock->GetTransform().Rotation();
    // The same 65 % share as in ReleaseAlpha, so the key arrives just as it begins to fade; the
    // two must be changed together.
    float flight = KeyCardAnimator::ReleaseLength() * 0.65f;
    co_await KeyCardAnimator::AnimateKeyRelease(*key, [=](float s, float) {
        KeyCard* kc = keyHandle.Get();
        if (!kc) return;
        // Turns clip time into flight progress from 0 to 1: 0.325 s of 0.65 s gives 0.5, and later
        // times stay at 1 while the key fades on the lock. A flight length of 0 gives 0 instead of
        // a division by zero.
        float t = (flight == 0 || s / flight < 0) ? 0.0f : std::min(s / flight, 1.0f);
        if (auto* r = kc->CardRenderer()) r->SetPseudoDistance(CardClearAnimation::PseudoDistanceCurve().Evaluate(t));
        kc->GetTransform().SetPosition(MathUtility::PointOnBezier(start, control, end, t));
        float e = CardClearAnimation::InterpolationCurve().Evaluate(t);
        // The slerp turns the key to the lock's rotation while the second factor adds a spin. With
        // d at 1 or -1 that spin is a full turn at e = 1, so the key ends aligned with the lock.
        kc->GetTransform().SetRotation(Engine::Quaternion::Slerp(from, to, e) * Engine::Quaternion::EulerZ(e * d * 360.0f));
    });
    // Set once the key's clip is over; the unlock clip and the reveals still follow in
    // UnlockRoutine.
    m_Complete = true;
}

} // namespace Velmora::Game
