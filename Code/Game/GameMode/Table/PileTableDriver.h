#pragma once
#include <memory>
#include <string>
#include <vector>

#include "Code/Game/GameMode/ITableDriver.h"
#include "Code/Game/GameMode/Table/CardTable.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"

namespace Velmora::Engine {
class Camera;
}

namespace Velmora::Game {

class BoardCardCollection;
class CardCollectionLayoutHandler;
class CardEntity;
class ClearedCardCollection;
class RackedCardCollection;

// The game mode's table over the card table's own piles. Preparing a level builds the table under this
// component's object (`CardTable::Build`: piles, deal, extra card reveal, face provider, camera, shadows),
// so it goes with the game mode. The cards draw themselves and take the player's taps through their
// colliders; this driver only turns the piles' events into the game mode's and flies drawn rack cards
// onto the cleared pile.
class PileTableDriver : public Engine::Component, public ITableDriver {
public:
    static constexpr float RACK_X = CardTable::RACK_X;
    static constexpr float PILE_X = CardTable::PILE_X;
    static constexpr float PILE_Y = CardTable::PILE_Y;
    // Where a continue card appears before it flies into its rack slot: this far off the slot.
    static constexpr float CONTINUE_SPAWN_OFFSET_X = 0.15f;
    static constexpr float CONTINUE_SPAWN_OFFSET_Y = -2.0f;

    // ITableDriver
    void PrepareLayout(const Data::LevelDataObject& level) override;
    Engine::Coroutine Deal() override;
    int BoardCount() const override;
    int RackCount() const override;
    int ClearedCount() const override;
    int RackWildCardCount() const override;
    bool BoardClearable() const override;
    bool TopIsWildCard() const override;
    void WithdrawFirstRackCard(bool breakStreak, bool silent) override;
    Engine::Coroutine RackFlight(CardEntity& card) override;
    bool Drawing() const override;
    Engine::Coroutine DepositContinueCards(int count) override;
    void RaiseRackAdvantage(float atLeast) override;
    void SetAdvantages(float rack, float board) override;
    std::shared_ptr<void> DisableBoardWithdraw(const std::string& reason) override;
    std::shared_ptr<void> DisableRackWithdraw(const std::string& reason) override;
    bool BoardWithdrawEnabled() const override;
    bool RackWithdrawEnabled() const override;
    void DeactivateBoardCards() override;
    void PlaceBoughtWildCard(Engine::Vector2 screenPoint, int refundAmount, bool refundAsConsumable, float flight) override;

    // How the next prepared table is built (tools and tests fix the camera's aspect or leave the shadows off).
    void SetTableOptions(const CardTableOptions& options) { m_Options = options; }
    CardTable* Table() const { return m_Table.Get(); }
    BoardCardCollection* Board() const { return m_Board.Get(); }
    RackedCardCollection* Rack() const { return m_Rack.Get(); }
    ClearedCardCollection* Cleared() const { return m_Cleared.Get(); }
    CardCollectionLayoutHandler* Layout() const { return m_Layout.Get(); }
    Engine::Camera* Camera() const { return m_Table ? m_Table->Camera() : nullptr; }
    bool Dealt() const { return m_Dealt; }

    // The streak facts of a cleared card (its colour, or a mega card's two face colours).
    static Streak::StreakStepCard StepOf(const CardEntity& card);

protected:
    void OnDestroy() override;

private:
    void Unsubscribe();
    void OnRackWithdrawn(CardEntity& card, bool breakStreak);
    Engine::Coroutine CountedDraw(Engine::Handle<CardEntity> card);
    Engine::Coroutine BoughtWildCardFlight(Engine::Handle<CardEntity> card, float flight);
    // The board emptied by a withdrawal that was no clear (an extra card's deal, the lock and key taken
    // off late in their clear): told a frame later, unless a clear has told it by then.
    Engine::Coroutine AnnounceEmptiedBoard();
    void AnnounceBoardEmptied();

    CardTableOptions m_Options;
    Engine::Handle<CardTable> m_Table;
    Engine::Handle<BoardCardCollection> m_Board;
    Engine::Handle<RackedCardCollection> m_Rack;
    Engine::Handle<ClearedCardCollection> m_Cleared;
    Engine::Handle<CardCollectionLayoutHandler> m_Layout;
    float m_RackAdvantage = 0;
    float m_BoardAdvantage = 0;
    int m_Flights = 0;
    bool m_Dealt = false;
    // OnBoardEmptied has been raised for the board as it is now (cleared when a card comes back).
    bool m_EmptiedAnnounced = false;
};

} // namespace Velmora::Game
