/*
 * Gives the special-card tests a dealt table, a count of BoardClear events and a view of the undo
 * stack. A test calls BuildSpecial first, then taps or draws, and reads Discard, BoardClears or
 * the undo helpers once the table is idle.
 */
#pragma once
#include <memory>
#include <string>

#include "Code/Game/Card/Collections/DiscardCardCollection.h"
#include "Code/Data/Card/KeyCardModel.h"
#include "Code/Data/Card/LockCardModel.h"
#include "Code/Game/Events/BoardClear.h"
#include "Code/Game/Events/GameEventHandler.h"
#include "Engine/Log/Log.h"
#include "Tests/Code/Game/Card/TableScenarioSupport.h"

namespace Velmora::Tests {

// The card table, counting board clears.
class SpecialScenario : public TableScenario {
protected:
    void SetUp() override {
        TableScenario::SetUp();
        m_eventId = Game::Events::GameEventHandler::OnEventRaised.Add([this](const Game::Events::GameEvent& e) {
            if (dynamic_cast<const Game::Events::BoardClear*>(&e)) ++BoardClears;
        });
    }
    void TearDown() override {
        // The handler is static and the callback captures this, so it must be removed before the
        // fixture goes away, or a later event would call into a dead object.
        Game::Events::GameEventHandler::OnEventRaised.Remove(m_eventId);
        TableScenario::TearDown();
    }
    void BuildSpecial(Records board, Records rack) {
        Build(std::move(board), std::move(rack));
        Discard = Table.Discard;
        Table.Begin();
        // A failed ASSERT returns from this helper only; the calling test carries on.
        ASSERT_TRUE(StepUntil([&] { return Table.Settled(); }, 2000, DT));
        Idle();
    }
    template <class M>
    static std::shared_ptr<const Data::Card::CardModel> Plain(float x, float y, float angle = 0) {
        auto record = std::make_shared<M>();
        record->SetPosition({x, y});
        record->SetAngle(angle);
        return record;
    }
    int UndoSteps() const { return static_cast<int>(Game::Undo::UndoHandler::Instance()->UndoEventStack().size()); }
    // Reads back() without a check, so at least one step must have been recorded.
    std::string TopStep() const { return Game::Undo::UndoHandler::Instance()->UndoEventStack().back().Identifier; }

    Engine::Handle<Game::DiscardCardCollection> Discard;
    int BoardClears = 0;

private:
    Engine::Event<const Game::Events::GameEvent&>::Id m_eventId = 0;
};

} // namespace Velmora::Tests
