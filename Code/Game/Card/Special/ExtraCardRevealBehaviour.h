#pragma once
#include "Code/Game/Card/Kinds/ExtraCard.h"
#include "Code/Game/Card/Special/CardRevealBehaviour.h"
#include "Engine/Core/Object.h"

namespace Velmora::Game {

class RackedCardCollection;
class RankCard;

// Deals an uncovered extra card's count of new random rank cards into the rack: the extra card leaves
// the board, flies upright to the screen's centre, deals one card every 0.125 s while its "+N" label
// counts down, shrinks away with the last one and leaves the screen upward. One component in the
// scene serves every extra card in turn. Opens no undo step of its own: its events join whatever
// recording scope is open (the clear that uncovered it keeps its scope open until the reveal ends).
class ExtraCardRevealBehaviour : public CardRevealBehaviourOf<ExtraCard> {
public:
    static constexpr float ANIMATION_DURATION_POSITION_CARD_CENTER = 0.2f;
    static constexpr float ANIMATION_DURATION_POSITION_CARD_RACK = 0.15f;
    static constexpr float ANIMATION_DURATION_SCALE_CARD_OUT = 0.15f;
    static constexpr float DEAL_INTERVAL = 0.125f;

    void SetRack(RackedCardCollection* rack);
    RackedCardCollection* Rack();
    BoardCardCollection* Board() const { return m_Board.Get(); }
    using CardRevealBehaviourOf<ExtraCard>::Reveal;

protected:
    void Reveal(BoardCardCollection& board, ExtraCard& card) override;

private:
    Engine::Coroutine ExtraCardVisualRoutine(Engine::Handle<ExtraCard> target);
    Engine::Handle<RackedCardCollection> m_CardCollectionRack;
    Engine::Coroutine DealFlightRoutine(Engine::Handle<RankCard> dealt, Engine::Handle<RackedCardCollection> rack);
    Engine::Handle<BoardCardCollection> m_Board;
    int m_InFlight = 0;
};

} // namespace Velmora::Game
