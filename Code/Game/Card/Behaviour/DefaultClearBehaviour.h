#pragma once
#include "Code/Game/Card/Behaviour/CardClearBehaviour.h"
#include "Code/Game/Card/CardEntity.h"
#include "Engine/Core/Object.h"

namespace Velmora::Game {

class ClearedCardCollection;

// The normal clear of a tapped board card: the card stops covering others, its events are raised in
// one undo step named "<card> clear behaviour", it flies onto the cleared pile (becoming the top at
// once), leaves the board, the board reveals what it uncovered, and the rack refuses draws until the
// flight has landed. Each clear has its own instance, so overlapping clears keep their own
// completion.
class DefaultClearBehaviour : public CardClearBehaviour {
public:
    bool Complete() const override { return m_Complete; }
    void SetComplete(bool complete) override { m_Complete = complete; }
    void Clear(BoardCardCollection& board, CardEntity& target, const CardClearOptions& options) override;
    bool Clearable(BoardCardCollection& board, CardEntity& target) override;
    // The rule: false without a pile top (an empty cleared pile), otherwise ClearRules' verdict for the
    // two cards' shown values. A candidate kind with no rule for the top's kind is refused with the
    // information line "<color=yellow>{top} can't validate clear potential with {card}</color>" (object names).
    static bool Clearable(const CardEntity& card, const CardEntity* pileTop);
    ClearedCardCollection* CardCollectionCleared();

private:
    Engine::Coroutine ClearRoutine(Engine::Handle<BoardCardCollection> board, Engine::Handle<CardEntity> target, CardClearOptions options);
    bool m_Complete = false;
    Engine::Handle<ClearedCardCollection> m_CardCollectionCleared;
};

} // namespace Velmora::Game
