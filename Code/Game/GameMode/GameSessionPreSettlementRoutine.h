#pragma once
#include "Code/Routine/Routine.h"

namespace Velmora::Game {

// Work that runs before a level becomes playable (the deal, the boosters, campaign payouts); the game
// mode's settlement begins each in list order and waits for its completion.
class GameSessionPreSettlementRoutine : public Routine {};

// The deal as a settlement step: runs the table's deal and completes.
class TableDealRoutine : public GameSessionPreSettlementRoutine {
public:
    void SetDeal(std::function<Engine::Coroutine()> deal) { m_Deal = std::move(deal); }
    void Begin() override;

private:
    Engine::Coroutine Run();
    std::function<Engine::Coroutine()> m_Deal;
};

} // namespace Velmora::Game
