#pragma once
#include "Code/Game/Card/Behaviour/CardClearBehaviour.h"
#include "Engine/Core/Object.h"

namespace Velmora::Game {

class CardEntity;
class DiscardCardCollection;
class KeyCard;
class LockCard;

// Clears an uncovered key and an uncovered lock together: the key flies in an arc onto the lock, the
// lock opens, both go to the discard pile without score, streak or rank-shift tick, all in one undo
// step "lock/key clear behaviour". Pairs form by kind alone; the first uncovered one in board order
// is taken. The board's clear ends when the key reaches the lock; the rest runs with input off.
class LockKeyClearBehaviour : public CardClearBehaviour {
public:
    bool Complete() const override { return m_Complete; }
    void SetComplete(bool complete) override { m_Complete = complete; }
    bool Clearable(BoardCardCollection& board, CardEntity& card) override;
    void Clear(BoardCardCollection& board, CardEntity& target, const CardClearOptions& options) override;

    static bool ResolveLockKeyPair(BoardCardCollection& board, CardEntity& card, LockCard*& lockCard, KeyCard*& keyCard);
    template <class T>
    static bool FindCard(BoardCardCollection& board, T*& card);
    DiscardCardCollection* CardCollectionDiscarded();
    // +1 when the lock lies left of the key, otherwise -1.
    static float SpinDirection(float keyX, float lockX) { return lockX < keyX ? 1.0f : -1.0f; }

private:
    Engine::Coroutine UnlockRoutine(Engine::Handle<BoardCardCollection> board, Engine::Handle<LockCard> lock, Engine::Handle<KeyCard> key);
    Engine::Coroutine KeyReleaseRoutine(Engine::Handle<KeyCard> key, Engine::Handle<LockCard> destination);
    bool m_Complete = false;
    Engine::Handle<DiscardCardCollection> m_CardCollectionDiscarded;
};

} // namespace Velmora::Game
