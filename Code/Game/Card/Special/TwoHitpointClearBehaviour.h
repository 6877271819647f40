#pragma once
#include <functional>

#include "Code/Game/Card/Behaviour/CardClearBehaviour.h"
#include "Engine/Animation/AnimationCurve.h"
#include "Engine/Core/Object.h"

namespace Velmora::Game {

class CardEntity;
class ClearedCardCollection;
class DiscardCardCollection;

// The first hit on a roped card: the cleared pile's top card flies into it, knocks the rope loose and
// is discarded; the card stays on the board. When the hit spent the pile's last card the next rack
// card is drawn onto the pile for free (the streak kept). One undo step "<card> TwoHitpoint clear".
class TwoHitpointClearBehaviour : public CardClearBehaviour {
public:
    bool Complete() const override { return m_Complete; }
    void SetComplete(bool complete) override { m_Complete = complete; }
    // The default clear's rule: the pile's top card accepts the card.
    bool Clearable(BoardCardCollection& board, CardEntity& card) override;
    void Clear(BoardCardCollection& board, CardEntity& target, const CardClearOptions& options) override;

    ClearedCardCollection* CardCollectionCleared();
    DiscardCardCollection* CardCollectionDiscarded();
    // The hitter's speed by progress (1 at the target; the flight ends at 1.55).
    static const Engine::AnimationCurve& SpeedCurve();
    static Engine::Coroutine PathingRoutine(Engine::Handle<CardEntity> cleared, Engine::Handle<CardEntity> target,
                                            std::function<void()> onReachedTarget);

private:
    Engine::Coroutine ClearRoutine(Engine::Handle<BoardCardCollection> board, Engine::Handle<CardEntity> target, CardClearOptions options);
    bool m_Complete = false;
    Engine::Handle<ClearedCardCollection> m_CardCollectionCleared;
    Engine::Handle<DiscardCardCollection> m_CardCollectionDiscarded;
};

} // namespace Velmora::Game
