#pragma once
#include <vector>

#include "Code/Game/Card/Kinds/TornadoCard.h"
#include "Code/Game/Card/Special/CardWithdrawBehaviour.h"
#include "Engine/Core/Object.h"

namespace Velmora::Game {

class BoardCardCollection;

// The tornado draw: the tornado flies from the rack, moves to the centre, and every uncovered rank,
// mega, suit and colour card spins off the right edge of the screen and is cleared (scored, counted
// in the streak, no rank-shift tick); the tornado spins away with them; then the board reveals what
// was uncovered. Roped cards are left out of the targets: their first clear is a hit that keeps them
// on the board, so the tornado would never see them leave.
class TornadoCardWithdrawBehaviour : public CardWithdrawBehaviourOf<TornadoCard> {
public:
    static constexpr float FLIGHT_WAIT = 0.65f;
    static constexpr float CENTRE_DURATION = 0.45f;
    static constexpr float GROW_DURATION = 0.2f;
    static constexpr float EXIT_SPEED = 6.0f;
    static constexpr float SPIN_DURATION = 0.25f;

    // Whether a board card is swept by the tornado.
    static bool IsTarget(BoardCardCollection& board, CardEntity& card);
    const std::vector<Engine::Handle<CardEntity>>& Targets() const { return m_Targets; }

protected:
    void OnWithdrawn(RackedCardCollection& rack, TornadoCard& withdrawn) override;

private:
    Engine::Coroutine ClearCardsRoutine(Engine::Handle<TornadoCard> withdrawn);
    Engine::Coroutine ClearCardRoutine(Engine::Handle<CardEntity> target);
    Engine::Coroutine RemoveCardRoutine(Engine::Handle<CardEntity> target);
    Engine::Coroutine MoveOutOfViewRoutine(Engine::Handle<CardEntity> card, Engine::Vector3 target);
    static Engine::Coroutine SpinRoutine(Engine::Handle<CardEntity> target, float duration);

    Engine::Handle<BoardCardCollection> m_Board;
    Engine::Handle<RackedCardCollection> m_Rack;
    std::vector<Engine::Handle<CardEntity>> m_Targets;
};

} // namespace Velmora::Game
