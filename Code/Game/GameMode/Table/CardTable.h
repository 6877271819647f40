#pragma once
// The card table of one level, built in one place for the game, the tools and the tests alike.
//
// Building a playable table from a level record:
//   - The game: `PileTableDriver::PrepareLayout(level)` (the game mode's table) calls `CardTable::Build`,
//     and the game mode's settlement deals it and draws the first rack card silently.
//   - Anywhere else (tests, tools/tablefixture, a solver): `Tools::TableFixture` (tools/tablefixture/TableFixture.h)
//     is that same driver and builder plus the settlement and the level's event bus (which holds undo):
//
//         Engine::Random::Seed(seed);                                      // deal faces, face provider draws
//         Tools::TableFixture fixture;                                     // keep alive for the level
//         fixture.LevelNumber = n;                                         // the provider's advantage tables
//         fixture.Build(level);                                            // a Data::LevelDataObject
//         fixture.Begin();                                                 // deal + silent first draw
//         while (!fixture.Ready()) Engine::FrameLoop::RunFrame(1 / 60.0f, nullptr);
//
// Driving it headless, one move at a time, stepping frames after each move until `Ready()` again
// (`Game::CardTable& table = *fixture.Cards;`):
//   - `table.TappableBoardCards()`: the uncovered board cards that take taps; `CardTable::Clearable(card)`:
//     whether the pile's top accepts one; `CardTable::Tap(card)`: taps it as the pointer would (a refused
//     card wiggles and nothing changes). Extra cards never need a tap: uncovered, they deal into the rack.
//   - `table.DrawFromRack()`: taps the rack's next card (refused while a wild card is the pile's top).
//   - `CardTable::Undo()`: takes back the last move when undo is available.
//   - `table.Won()`, `table.Board()->CardCount()`, `table.Rack()->CardCount()`,
//     `ClearedCardCollection::ClearableTargetCard()` and `table.Describe()` (a text dump of board, rack and
//     pile) read the state.
// Random faces come from the engine's global generator, so one seed and one list of moves, made at the same
// frames, replay exactly.

#include <optional>
#include <string>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"

namespace Velmora::Data {
class LevelDataObject;
}
namespace Velmora::Engine {
class Camera;
class SceneObject;
} // namespace Velmora::Engine

namespace Velmora::Rendering {
class GameCamera;
}

namespace Velmora::Game {

class BoardCardCollection;
class CardCollectionLayoutHandler;
class CardEntity;
class CardFaceProvider;
class ClearedCardCollection;
class DiscardCardCollection;
class ExtraCardRevealBehaviour;
class RackedCardCollection;

struct CardTableOptions {
    // The table camera with the backdrop fitted to it; off when something else shows the table.
    bool Camera = true;
    // Fixes the camera's aspect (headless surfaces); 0 follows the screen.
    float Aspect = 0;
    // Card shadows (the look only).
    bool Shadows = true;
    // The level number the face provider reads its advantage tables at; none: the progression's.
    std::optional<int> LevelNumber;
};

// Everything one level's cards live in: the board with its deal (layout handler), the rack, the cleared
// and discard piles, the extra card's reveal, the face provider, the card factory, the table camera with
// its backdrop and the card shadows, all under one root object (the game mode's table object). A component
// on that root holding handles to the parts; it draws nothing and plays nothing itself.
class CardTable : public Engine::Component {
public:
    static constexpr float RACK_X = -0.55f;
    static constexpr float PILE_X = 1.25f;
    static constexpr float PILE_Y = -2.55f;

    // Builds the table under `root` and prepares the level's deal (the cards wait behind the curtain until
    // the layout handler is begun). Null, with an error logged, when `root` already holds a table.
    static CardTable* Build(Engine::SceneObject& root, const Data::LevelDataObject& level, const CardTableOptions& options = {});

    // The table camera (orthographic, GameCamera fitted) with the felt backdrop under `root`; the level
    // editor shows its cards through the same camera.
    static Engine::Camera* BuildCamera(Engine::SceneObject& root, const CardTableOptions& options,
                                       Engine::SceneObject** backdrop = nullptr);

    BoardCardCollection* Board() const { return m_Board.Get(); }
    RackedCardCollection* Rack() const { return m_Rack.Get(); }
    ClearedCardCollection* Cleared() const { return m_Cleared.Get(); }
    DiscardCardCollection* Discard() const { return m_Discard.Get(); }
    CardCollectionLayoutHandler* Layout() const { return m_Layout.Get(); }
    CardFaceProvider* Provider() const { return m_Provider.Get(); }
    ExtraCardRevealBehaviour* ExtraReveal() const { return m_ExtraReveal.Get(); }
    Engine::Camera* Camera() const { return m_Camera.Get(); }
    Rendering::GameCamera* TableCamera() const { return m_TableCamera.Get(); }

    // --- headless play ---
    // The table takes a move now: dealt, board and rack withdraw enabled, nothing drawing, flying or
    // revealing, undo not held off. (Input scopes of the game's views are not looked at.)
    bool Ready() const;
    // Taps the card as the pointer would; false when it takes no taps.
    static bool Tap(CardEntity& card);
    // Taps the rack's next card; false when the rack is empty or the card takes no taps.
    bool DrawFromRack();
    // Performs one undo step; false when undo is not available.
    static bool Undo();
    // The uncovered board cards that take taps, in board order.
    std::vector<CardEntity*> TappableBoardCards() const;
    // Whether the cleared pile's top accepts `card` (the rule a tap of a default clear asks).
    static bool Clearable(CardEntity& card);
    bool Won() const;
    // "board:", "rack:" and "cleared:" sections, one line per card (kind, face, side, position, angle).
    std::string Describe() const;

private:
    Engine::Handle<BoardCardCollection> m_Board;
    Engine::Handle<RackedCardCollection> m_Rack;
    Engine::Handle<ClearedCardCollection> m_Cleared;
    Engine::Handle<DiscardCardCollection> m_Discard;
    Engine::Handle<CardCollectionLayoutHandler> m_Layout;
    Engine::Handle<CardFaceProvider> m_Provider;
    Engine::Handle<ExtraCardRevealBehaviour> m_ExtraReveal;
    Engine::Handle<Engine::Camera> m_Camera;
    Engine::Handle<Rendering::GameCamera> m_TableCamera;
    Engine::Handle<Engine::SceneObject> m_Backdrop;
};

} // namespace Velmora::Game
