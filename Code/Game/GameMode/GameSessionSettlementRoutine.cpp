/*
 * Runs queued routines strictly one after another with board and rack withdraws disabled, then
 * finalises itself. Each step must report completion, or the queue stops there with the gates
 * still shut; the table deal is one such step.
 */
#include "Code/Game/GameMode/GameSessionSettlementRoutine.h"

#include <algorithm>

#include "Code/Game/GameMode/GameSessionPreSettlementRoutine.h"
#include "Code/Game/GameMode/ITableDriver.h"

namespace Velmora::Game {

void TableDealRoutine::Begin() { StartCoroutine(Run()); }

Engine::Coroutine TableDealRoutine::Run() {
    // Without a deal the step still completes, so the queue moves on.
    if (m_Deal) {
        Engine::Coroutine deal = m_Deal();
        co_await std::move(deal);
    }
    SetCompleted(true);
}

GameSessionSettlementRoutine* GameSessionSettlementRoutine::Create(ITableDriver* table) {
    auto* routine = Routine::Create<GameSessionSettlementRoutine>();
    routine->m_Table = table;
    return routine;
}

void GameSessionSettlementRoutine::InsertRoutine(int index, Routine* routine) {
    // With three routines queued, index 9 becomes 3 (append) and -1 becomes 0.
    index = std::clamp(index, 0, static_cast<int>(m_SubRoutines.size()));
    m_SubRoutines.insert(m_SubRoutines.begin() + index, Engine::Handle<Routine>(routine));
}

void GameSessionSettlementRoutine::Begin() { StartCoroutine(AwaitSettlements()); }

Engine::Coroutine GameSessionSettlementRoutine::AwaitSettlements() {
    // Held as coroutine locals, the tokens stay alive across every co_await below.
    std::shared_ptr<void> boardScope, rackScope;
    if (m_Table) {
        boardScope = m_Table->DisableBoardWithdraw("game settlement");
        rackScope = m_Table->DisableRackWithdraw("game settlement");
    }
    while (!m_SubRoutines.empty()) {
        Routine* next = m_SubRoutines.front().Get();
        if (next) {
            // The wait is taken before Begin because a step may complete inside Begin itself.
            auto wait = next->AwaitCompletion();
            next->Begin();
            co_await wait;
        }
        m_SubRoutines.erase(m_SubRoutines.begin());
    }
    rackScope.reset();
    boardScope.reset();
    FinaliseRoutine();
}

} // namespace Velmora::Game
