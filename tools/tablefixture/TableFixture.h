#pragma once
// Test scaffolding, not a game mode: lays out a level's table (board with its deal, rack, cleared
// pile, face provider, card factory, camera with backdrop, card shadows) and plays the part of the game
// mode that the table needs: the settlement with its gates, the silent first draw and the rack draw's
// flight onto the cleared pile. Shared by the table tests, the table benchmark and the tablefixture
// program (headless or in the window, undo on "Z" or "U").

#include <memory>
#include <vector>

#include "Code/Audio/AudioCue.h"
#include "Code/Data/Level/LevelDataObject.h"
#include "Code/Game/Card/Animation/CardClearFromRackAnimation.h"
#include "Code/Game/Card/Animation/CardEntityAnimator.h"
#include "Code/Game/Card/CardEntity.h"
#include "Code/Game/Card/CardEntityInput.h"
#include "Code/Game/Card/Collections/BoardCardCollection.h"
#include "Code/Game/Card/Collections/CardCollectionLayoutHandler.h"
#include "Code/Game/Card/Collections/ClearedCardCollection.h"
#include "Code/Game/Card/Collections/RackedCardCollection.h"
#include "Code/Game/Card/FaceProvider/CardFaceProvider.h"
#include "Code/Game/Card/Factory/CardEntityFactory.h"
#include "Code/Game/Events/GameEventHandler.h"
#include "Code/Game/Events/Undo/UndoHandler.h"
#include "Code/Rendering/Camera/CardEntityShadow.h"
#include "Code/Rendering/Camera/FullScreenSpriteBackground.h"
#include "Code/Rendering/Camera/GameCamera.h"
#include "Engine/Backend/Input.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Render/Camera.h"

namespace Velmora::Tools {

// The game mode's part of a level, for the fixture.
class TableFixtureDriver : public Engine::Component {
public:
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
    static void Tap(Game::CardEntity& card) {
        if (auto* input = card.FetchInput()) input->Select();
    }

protected:
    void OnUpdate() override {
        if (UndoKeys && (Engine::Input::KeyDown("Z") || Engine::Input::KeyDown("U")) && Game::Undo::UndoHandler::Available())
            Game::Undo::UndoHandler::PerformUndo();
    }

private:
    Engine::Coroutine Settlement() {
        Game::Undo::UndoHandler::UndoUnavailabilityScope noUndo;
        Game::Undo::UndoHandler::RecordDisabledScope noRecord;
        Game::BoardCardCollection::WithdawDisabledScope boardGate("game settlement");
        Game::RackedCardCollection::WithdawDisabledScope rackGate("game settlement");
        Board->OnCardCleared.AddKeyed(this, [this](Game::CardEntity&, Game::CardClearOptions&) { ++Clears; });
        Rack->OnWithdraw.AddKeyed(this, [this](Game::CardEntity& card, Game::RackedCardCollection::WithdrawOptions) {
            ++Draws;
            StartCoroutine(RackWithdrawRoutine(Engine::Handle<Game::CardEntity>(&card)));
        });
        Layout->Begin();
        auto dealt = Layout->AwaitCompletion();
        co_await dealt;
        if (Rack->CardCount() > 0 && Cleared->CardCount() == 0) {
            Game::CardEntityCollection::SilentWithdrawScope silent(*Rack);
            Rack->Withdraw(*Rack->First(), Game::RackedCardCollection::WithdrawOptions{false});
            silent.Dispose();
            auto drawn = Rack->AwaitWithdrawCompletion();
            co_await drawn;
        }
        boardGate.Dispose();
        rackGate.Dispose();
        noRecord.Dispose();
        noUndo.Dispose();
        Settled = true;
    }

    Engine::Coroutine RackWithdrawRoutine(Engine::Handle<Game::CardEntity> handle) {
        Game::Undo::UndoHandler::UndoUnavailabilityScope noUndo;
        Game::CardEntity* card = handle.Get();
        if (!card) co_return;
        auto animation = std::make_shared<Game::CardClearFromRackAnimation>(*card, Cleared.Get());
        if (dynamic_cast<Game::CardEntity::IClearableCard*>(card)) Cleared->Deposit(*card, animation);
        else Game::CardEntityAnimator::Of(*card).Play(animation);
        auto landed = animation->AwaitCompletion();
        co_await landed;
    }
};

// Builds the table of one level. Keep it alive for the level: it owns the level's event bus.
struct TableFixture {
    std::unique_ptr<Game::Events::GameEventHandler> Bus;
    Engine::Handle<TableFixtureDriver> Driver;
    Engine::Handle<Game::BoardCardCollection> Board;
    Engine::Handle<Game::RackedCardCollection> Rack;
    Engine::Handle<Game::ClearedCardCollection> Cleared;
    Engine::Handle<Game::CardCollectionLayoutHandler> Layout;
    Engine::Handle<Game::CardFaceProvider> Provider;
    Engine::Handle<Engine::Camera> Camera;
    Engine::Handle<Game::GameCamera> TableCamera;

    static constexpr float RACK_X = -0.55f, PILE_X = 1.25f, PILE_Y = -2.55f;

    // `aspect` fixes the camera's aspect (headless surfaces); 0 follows the screen.
    void Build(const Data::LevelDataObject& level, float aspect = 1080.0f / 1920.0f, bool shadows = true) {
        Bus = std::make_unique<Game::Events::GameEventHandler>();
        Game::Card::CardEntityFactory::EnsureInstance();

        Engine::SceneObject* cameraObject = Engine::SceneObject::Create("Main Camera");
        cameraObject->GetTransform().SetPosition({0, 0, -10});
        Camera.Reset(cameraObject->AddComponent<Engine::Camera>());
        Camera->SetOrthographicSize(Game::GameCamera::ORIGNAL_SIZE);
        if (aspect > 0) Camera->SetAspect(aspect);
        TableCamera.Reset(cameraObject->AddComponent<Game::GameCamera>());
        Game::FullScreenSpriteBackground::CreateTableBackdrop();

        Engine::SceneObject* mode = Engine::SceneObject::Create("GameMode");
        Engine::SceneObject* boardObject = Engine::SceneObject::Create("Board", mode);
        Board.Reset(boardObject->AddComponent<Game::BoardCardCollection>());
        Layout.Reset(boardObject->AddComponent<Game::CardCollectionLayoutHandler>());
        Engine::SceneObject* rackObject = Engine::SceneObject::Create("Rack", mode);
        rackObject->GetTransform().SetPosition({RACK_X, PILE_Y, 0});
        Rack.Reset(rackObject->AddComponent<Game::RackedCardCollection>());
        Engine::SceneObject* pileObject = Engine::SceneObject::Create("Cleared", mode);
        pileObject->GetTransform().SetPosition({PILE_X, PILE_Y, 0});
        Cleared.Reset(pileObject->AddComponent<Game::ClearedCardCollection>());
        Board->SetClearedCardCollection(Cleared.Get());
        Layout->SetCollections(Board.Get(), Rack.Get());
        Provider.Reset(mode->AddComponent<Game::CardFaceProvider>());
        Board->SetAdvantageWeight(level.BoardAdvantage());
        Rack->SetAdvantageWeight(level.RackAdvantage());

        Layout->OnPrepareLayout(level);
        if (shadows) {
            for (auto& h : Layout->BoardCards())
                if (auto* c = h.Get()) Game::CardEntityShadow::AddTo(*c);
            for (auto& h : Layout->RackedCards())
                if (auto* c = h.Get()) Game::CardEntityShadow::AddTo(*c);
        }
        Driver.Reset(mode->AddComponent<TableFixtureDriver>());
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
};

} // namespace Velmora::Tools
