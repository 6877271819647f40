#pragma once
// Test scaffolding, not a game mode: the game's own table (`Game::PileTableDriver` over `Game::CardTable`,
// built exactly as the game builds it) with the part of the game mode that a table needs: the level's
// event bus, the settlement with its gates, the deal and the silent first draw. Shared by the table tests,
// the content tests, the table benchmark and the tablefixture program (headless or in the window, undo
// on "Z" or "U"). How to drive it move by move: see Code/Game/GameMode/Table/CardTable.h.

#include <memory>
#include <optional>
#include <vector>

#include "Code/Audio/AudioCue.h"
#include "Code/Data/Level/LevelDataObject.h"
#include "Code/Game/Card/CardEntity.h"
#include "Code/Game/Card/CardEntityInput.h"
#include "Code/Game/Card/Collections/BoardCardCollection.h"
#include "Code/Game/Card/Collections/CardCollectionLayoutHandler.h"
#include "Code/Game/Card/Collections/ClearedCardCollection.h"
#include "Code/Game/Card/Collections/DiscardCardCollection.h"
#include "Code/Game/Card/Collections/RackedCardCollection.h"
#include "Code/Game/Card/FaceProvider/CardFaceProvider.h"
#include "Code/Game/Events/GameEventHandler.h"
#include "Code/Game/Events/Undo/UndoHandler.h"
#include "Code/Game/GameMode/Table/CardTable.h"
#include "Code/Game/GameMode/Table/PileTableDriver.h"
#include "Code/Rendering/Camera/GameCamera.h"
#include "Engine/Backend/Input.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Render/Camera.h"

namespace Velmora::Tools {

// The game mode's part of a level, for the fixture: the settlement, counting clears and draws.
class TableFixtureDriver : public Engine::Component {
public:
    Engine::Handle<Game::PileTableDriver> Table;
    Engine::Handle<Game::BoardCardCollection> Board;
    Engine::Handle<Game::RackedCardCollection> Rack;
    Engine::Handle<Game::ClearedCardCollection> Cleared;
    Engine::Handle<Game::CardCollectionLayoutHandler> Layout;
    bool Settled = false;
    int Clears = 0;
    int Draws = 0;
    bool UndoKeys = false;

    void BeginSettlement() { StartCoroutine(Settlement()); }

    // Taps the card as the pointer would.
    static void Tap(Game::CardEntity& card) { Game::CardTable::Tap(card); }

protected:
    void OnUpdate() override {
        if (UndoKeys && (Engine::Input::KeyDown("Z") || Engine::Input::KeyDown("U"))) Game::CardTable::Undo();
    }

private:
    // As the game mode's settlement: deal with taps and undo held off, then the first rack card onto the
    // pile, unrecorded (so no undo step can empty the pile).
    Engine::Coroutine Settlement() {
        Game::Undo::UndoHandler::UndoUnavailabilityScope noUndo;
        Game::Undo::UndoHandler::RecordDisabledScope noRecord;
        Game::BoardCardCollection::WithdawDisabledScope boardGate("game settlement");
        Game::RackedCardCollection::WithdawDisabledScope rackGate("game settlement");
        Board->OnCardCleared.AddKeyed(this, [this](Game::CardEntity&, Game::CardClearOptions&) { ++Clears; });
        Table->OnRackWithdraw.AddKeyed(this, [this](bool) { ++Draws; });
        {
            Engine::Coroutine deal = Table->Deal();
            co_await std::move(deal);
        }
        if (Table && Table->RackCount() > 0 && Table->ClearedCount() == 0) {
            Table->WithdrawFirstRackCard(false, true);
            Engine::Handle<Game::PileTableDriver> table = Table;
            Engine::WaitWhile drawing{[table] { return table && table->Drawing(); }};
            co_await drawing;
        }
        boardGate.Dispose();
        rackGate.Dispose();
        noRecord.Dispose();
        noUndo.Dispose();
        Settled = true;
    }
};

// Builds the table of one level. Keep it alive for the level: it owns the level's event bus.
struct TableFixture {
    std::unique_ptr<Game::Events::GameEventHandler> Bus;
    Engine::Handle<TableFixtureDriver> Driver;
    Engine::Handle<Game::PileTableDriver> Table;
    Engine::Handle<Game::CardTable> Cards;
    Engine::Handle<Game::BoardCardCollection> Board;
    Engine::Handle<Game::RackedCardCollection> Rack;
    Engine::Handle<Game::ClearedCardCollection> Cleared;
    Engine::Handle<Game::DiscardCardCollection> Discard;
    Engine::Handle<Game::CardCollectionLayoutHandler> Layout;
    Engine::Handle<Game::CardFaceProvider> Provider;
    Engine::Handle<Engine::Camera> Camera;
    Engine::Handle<Rendering::GameCamera> TableCamera;

    // The level number the face provider reads its advantage tables at; none: the progression's.
    std::optional<int> LevelNumber;

    static constexpr float RACK_X = Game::CardTable::RACK_X, PILE_X = Game::CardTable::PILE_X, PILE_Y = Game::CardTable::PILE_Y;

    // `aspect` fixes the camera's aspect (headless surfaces); 0 follows the screen.
    void Build(const Data::LevelDataObject& level, float aspect = 1080.0f / 1920.0f, bool shadows = true) {
        Bus = std::make_unique<Game::Events::GameEventHandler>();
        Engine::SceneObject* mode = Engine::SceneObject::Create("GameMode");
        Table.Reset(Engine::SceneObject::Create("Table", mode)->AddComponent<Game::PileTableDriver>());
        Game::CardTableOptions options;
        options.Aspect = aspect;
        options.Shadows = shadows;
        options.LevelNumber = LevelNumber;
        Table->SetTableOptions(options);
        Table->SetAdvantages(level.RackAdvantage(), level.BoardAdvantage());
        Table->PrepareLayout(level);
        Cards.Reset(Table->Table());
        Board.Reset(Cards->Board());
        Rack.Reset(Cards->Rack());
        Cleared.Reset(Cards->Cleared());
        Discard.Reset(Cards->Discard());
        Layout.Reset(Cards->Layout());
        Provider.Reset(Cards->Provider());
        Camera.Reset(Cards->Camera());
        TableCamera.Reset(Cards->TableCamera());
        Driver.Reset(mode->AddComponent<TableFixtureDriver>());
        Driver->Table = Table;
        Driver->Board = Board;
        Driver->Rack = Rack;
        Driver->Cleared = Cleared;
        Driver->Layout = Layout;
    }

    // The sounds of the table (tests pass counting cues; the program keeps the packaged ones).
    void SetCues(Audio::AudioCue* deal, Audio::AudioCue* flip, Audio::AudioCue* invalid, Audio::AudioCue* draw) {
        Layout->SetCues(deal, flip, deal);
        Board->SetInvalidWithdrawCue(invalid);
        Rack->SetRevealCue(draw);
    }

    void Begin() { Driver->BeginSettlement(); }
    bool Settled() const { return Driver && Driver->Settled; }
    // The table takes a move now (see CardTable::Ready).
    bool Ready() const { return Settled() && Cards && Cards->Ready(); }
};

} // namespace Velmora::Tools
