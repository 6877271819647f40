#pragma once
#include <memory>
#include <string>
#include <vector>

#include "Code/Game/Card/Model/ClearSubject.h"
#include "Code/Game/Events/BoardClear.h"
#include "Code/Game/Events/RackWithdrawn.h"
#include "Code/Game/Events/Undo/IUndoableOf.h"
#include "Code/Game/GameMode/ITableDriver.h"
#include "Engine/Core/Component.h"
#include "Engine/Math/Vector.h"

namespace Velmora::Game {

// A card table kept as data: the level's board records with their places, the rack in order and the
// cleared pile's top, with the clear rules of the card model and the timings of the draw and clear flights.
// It stands in for the card table's piles until they are on the branch, and is what the temporary game view
// draws and the auto-player taps. A board card is uncovered when no later board card overlaps it.
class ModelTableDriver : public Engine::Component,
                         public ITableDriver,
                         public Undo::IUndoableOf<Events::BoardClear>,
                         public Undo::IUndoableOf<Events::RackWithdrawn> {
public:
    static constexpr float CARD_WIDTH = 1.0f;
    static constexpr float CARD_HEIGHT = 1.55f;
    static constexpr float DRAW_FLIGHT_DURATION = 0.35f;
    static constexpr float CLEAR_FLIGHT_DURATION = 0.3f;
    static constexpr float DEAL_CARD_INTERVAL = 0.05f;

    struct TableCard {
        int Id = 0;
        ClearSubject Subject;
        Engine::Vector2 Position;
        float Angle = 0;
        bool RandomFace = false;
        bool Active = true;
        bool Wild() const { return Subject.Kind == CardKind::WildCard; }
        std::string Text() const;
    };

    // ITableDriver
    void PrepareLayout(const Data::LevelDataObject& level) override;
    Engine::Coroutine Deal() override;
    int BoardCount() const override { return static_cast<int>(m_Board.size()); }
    int RackCount() const override { return static_cast<int>(m_Rack.size()); }
    int ClearedCount() const override { return static_cast<int>(m_Cleared.size()); }
    int RackWildCardCount() const override;
    bool BoardClearable() const override;
    bool TopIsWildCard() const override { return !m_Cleared.empty() && m_Cleared.back().Wild(); }
    void WithdrawFirstRackCard(bool breakStreak, bool silent) override;
    bool Drawing() const override { return m_Drawing > 0; }
    Engine::Coroutine DepositContinueCards(int count) override;
    void RaiseRackAdvantage(float atLeast) override;
    void SetAdvantages(float rack, float board) override {
        m_RackAdvantage = rack;
        m_BoardAdvantage = board;
    }
    std::shared_ptr<void> DisableBoardWithdraw(const std::string& reason) override;
    std::shared_ptr<void> DisableRackWithdraw(const std::string& reason) override;
    bool BoardWithdrawEnabled() const override { return m_BoardGates.empty(); }
    bool RackWithdrawEnabled() const override { return m_RackGates.empty(); }
    void DeactivateBoardCards() override;

    // The player's taps. A refused tap changes nothing and answers false.
    bool TapBoardCard(int id);
    bool TapRack();

    const std::vector<TableCard>& Board() const { return m_Board; }
    const std::vector<TableCard>& Rack() const { return m_Rack; }
    const TableCard* Top() const { return m_Cleared.empty() ? nullptr : &m_Cleared.back(); }
    bool Uncovered(const TableCard& card) const;
    bool Accepts(const TableCard& candidate) const;
    bool Dealt() const { return m_Dealt; }
    // Ids of uncovered board cards the pile's top accepts, in board order.
    std::vector<int> ClearableIds() const;
    std::string ToString() const;
    // Undo: a clear and a draw each record the table as it stood and put it back when undone.
    void RecordUndo(const Events::BoardClear&) override { PushSnapshot(); }
    void PerformUndo(const Events::BoardClear&) override { PopSnapshot(); }
    void RecordUndo(const Events::RackWithdrawn&) override { PushSnapshot(); }
    void PerformUndo(const Events::RackWithdrawn&) override;
    // Grows with every change of the table's cards (for views that redraw only on change).
    int Version() const { return m_Version; }

private:
    struct Gate;
    struct Snapshot {
        std::vector<TableCard> Board, Rack, Cleared;
    };
    void PushSnapshot() { m_UndoSnapshots.push_back({m_Board, m_Rack, m_Cleared}); }
    void PopSnapshot();
    std::vector<Snapshot> m_UndoSnapshots;
    TableCard FromRecord(const Data::Card::CardModel& record);
    void ResolveRandomFace(TableCard& card, float advantage);
    Engine::Coroutine DrawRoutine(TableCard card, bool breakStreak);
    static Streak::StreakStepCard StepOf(const TableCard& card);

    std::vector<TableCard> m_Board;
    std::vector<TableCard> m_Rack;
    std::vector<TableCard> m_Cleared;
    std::vector<std::string> m_BoardGates;
    std::vector<std::string> m_RackGates;
    std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true);
    int m_Drawing = 0;
    int m_Version = 0;
    int m_NextId = 1;
    float m_RackAdvantage = 0;
    float m_BoardAdvantage = 0;
    bool m_Dealt = false;

protected:
    void OnStart() override;
    void OnDestroy() override { *m_Alive = false; }
};

} // namespace Velmora::Game
