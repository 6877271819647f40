#pragma once
#include <memory>
#include <string>
#include <vector>

#include "Code/Routine/Routine.h"
#include "Engine/Core/Object.h"

namespace Velmora::Game {

class ITableDriver;

// Runs its routines one after another while the board and the rack refuse the player's taps
// ("game settlement"); completes (and goes away) when the list is empty.
class GameSessionSettlementRoutine : public Routine {
public:
    static GameSessionSettlementRoutine* Create(ITableDriver* table);
    void AddRoutine(Routine* routine) { m_SubRoutines.emplace_back(routine); }
    void InsertRoutine(int index, Routine* routine);
    void Begin() override;

private:
    Engine::Coroutine AwaitSettlements();
    ITableDriver* m_Table = nullptr;
    std::vector<Engine::Handle<Routine>> m_SubRoutines;
};

} // namespace Velmora::Game
