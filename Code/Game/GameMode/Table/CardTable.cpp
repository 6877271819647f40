/*
 * Assembles a level's playable table under one root object and lets code play it without a
 * pointer. Build makes the parts, hands them to one another and only then has the layout handler
 * prepare the level; shadows go onto the cards that step produced. Moves go through a card's own
 * input or the static undo handler, so they meet the same rules as a player's. After a move,
 * callers step frames until Ready answers true again.
 */
#include "Code/Game/GameMode/Table/CardTable.h"

#include <typeinfo>

#include "Code/Data/Level/LevelDataObject.h"
#include "Code/Game/Card/Behaviour/DefaultClearBehaviour.h"
#include "Code/Game/Card/CardEntity.h"
#include "Code/Game/Card/CardEntityInput.h"
#include "Code/Game/Card/Collections/BoardCardCollection.h"
#include "Code/Game/Card/Collections/CardCollectionLayoutHandler.h"
#include "Code/Game/Card/Collections/ClearedCardCollection.h"
#include "Code/Game/Card/Collections/DiscardCardCollection.h"
#include "Code/Game/Card/Collections/RackedCardCollection.h"
#include "Code/Game/Card/Collections/RackedCardCollectionRemainingHandler.h"
#include "Code/Game/Card/FaceProvider/CardFaceProvider.h"
#include "Code/Game/Card/Factory/CardEntityFactory.h"
#include "Code/Game/Card/Kinds/ExtraCard.h"
#include "Code/Game/Card/Kinds/TornadoCard.h"
#include "Code/Game/Card/Special/ExtraCardRevealBehaviour.h"
#include "Code/Game/Card/Special/TornadoCardWithdrawBehaviour.h"
#include "Code/Game/Events/Undo/UndoHandler.h"
#include "Code/Game/Utility/CardEntityObstructionUtility.h"
#include "Code/Rendering/Camera/CardEntityShadow.h"
#include "Code/Rendering/Camera/FullScreenSpriteBackground.h"
#include "Code/Rendering/Camera/GameCamera.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Log/Log.h"
#include "Engine/Render/Camera.h"

namespace Velmora::Game {

// The backdrop pointer is written only when a felt was created, so a caller passing one should set
// it to null beforehand, as Build does. An aspect of 0 or less leaves the camera's own in place.
Engine::Camera* CardTable::BuildCamera(Engine::SceneObject& root, const CardTableOptions& options, Engine::SceneObject** backdrop) {
    Engine::SceneObject* cameraObject = Engine::SceneObject::Create("Table Camera", &root);
    cameraObject->GetTransform().SetPosition({0, 0, -10});
    auto* camera = cameraObject->AddComponent<Engine::Camera>();
    camera->SetOrthographicSize(Rendering::GameCamera::ORIGNAL_SIZE);
    if (options.Aspect > 0) camera->SetAspect(options.Aspect);
    cameraObject->AddComponent<Rendering::GameCamera>();
    if (Rendering::FullScreenSpriteBackground* felt = Rendering::FullScreenSpriteBackground::CreateTableBackdrop()) {
        felt->Owner().SetParent(&root, true);
        if (backdrop) *backdrop = &felt->Owner();
    }
    return camera;
}

// A root carries at most one table. The check comes before anything is created, so a refused
// second call leaves the root as it was.
CardTable* CardTable::Build(Engine::SceneObject& root, const Data::LevelDataObject& level, const CardTableOptions& options) {
    if (root.GetComponent<CardTable>()) {
        Engine::Log::Error("[CardTable] " + root.Name() + " already holds a level's table; the second one is not built");
        return nullptr;
    }
    Card::CardEntityFactory::EnsureInstance();
    auto* table = root.AddComponent<CardTable>();

    // With this option off, the three handles set here stay empty, so Camera() and TableCamera()
    // need a null check.
    if (options.Camera) {
        Engine::SceneObject* backdrop = nullptr;
        table->m_Camera.Reset(BuildCamera(root, options, &backdrop));
        table->m_TableCamera.Reset(table->m_Camera->Owner().GetComponent<Rendering::GameCamera>());
        table->m_Backdrop.Reset(backdrop);
    }

    Engine::SceneObject* boardObject = Engine::SceneObject::Create("Board", &root);
    table->m_Board.Reset(boardObject->AddComponent<BoardCardCollection>());
    table->m_Layout.Reset(boardObject->AddComponent<CardCollectionLayoutHandler>());
    Engine::SceneObject* rackObject = Engine::SceneObject::Create("Rack", &root);
    rackObject->GetTransform().SetPosition({RACK_X, PILE_Y, 0});
    table->m_Rack.Reset(rackObject->AddComponent<RackedCardCollection>());
    // What a won level does with the cards left in the rack.
    rackObject->AddComponent<RackedCardCollectionRemainingHandler>();
    // A tornado drawn from the rack plays its own withdraw.
    table->m_Rack->RegisterWithdrawBehaviour(typeid(TornadoCard), "TornadoCardWithdrawBehaviour", "TornadoCard",
                                             [] { return Routine::Create<TornadoCardWithdrawBehaviour>(); });
    Engine::SceneObject* pileObject = Engine::SceneObject::Create("Cleared", &root);
    pileObject->GetTransform().SetPosition({PILE_X, PILE_Y, 0});
    table->m_Cleared.Reset(pileObject->AddComponent<ClearedCardCollection>());
    // Cleared and discarded piles are both set to x 1.25, y -2.55; cards in them are told apart by
    // collection, not by place.
    Engine::SceneObject* discardObject = Engine::SceneObject::Create("Discarded", &root);
    discardObject->GetTransform().SetPosition({PILE_X, PILE_Y, 0});
    table->m_Discard.Reset(discardObject->AddComponent<DiscardCardCollection>());
    // The extra card's reveal serves every extra card of this board in turn and deals into this rack.
    Engine::SceneObject* revealObject = Engine::SceneObject::Create("ExtraCardReveal", &root);
    table->m_ExtraReveal.Reset(revealObject->AddComponent<ExtraCardRevealBehaviour>());
    table->m_ExtraReveal->SetRack(table->m_Rack.Get());

    BoardCardCollection* board = table->m_Board.Get();
    board->SetClearedCardCollection(table->m_Cleared.Get());
    board->SetRevealBehaviour(typeid(ExtraCard), table->m_ExtraReveal.Get());
    table->m_Layout->SetCollections(board, table->m_Rack.Get());
    table->m_Provider.Reset(root.AddComponent<CardFaceProvider>());
    table->m_Provider->SetCollections(board, table->m_Cleared.Get());
    table->m_Provider->SetLevelNumber(options.LevelNumber);
    board->SetAdvantageWeight(level.BoardAdvantage());
    table->m_Rack->SetAdvantageWeight(level.RackAdvantage());

    // Has to follow the wiring above: the handler got its board and rack there, and the loops
    // below read the card lists it fills.
    table->m_Layout->OnPrepareLayout(level);
    for (auto& h : table->m_Layout->BoardCards())
        if (CardEntity* c = h.Get())
            if (options.Shadows) Rendering::CardEntityShadow::AddTo(*c);
    for (auto& h : table->m_Layout->RackedCards())
        if (CardEntity* c = h.Get()) {
            // Rack cards are built at the scene's root; they belong to this level's table.
            c->Owner().SetParent(&root, true);
            if (options.Shadows) Rendering::CardEntityShadow::AddTo(*c);
        }
    return table;
}

// Checks the parts first, because the later tests call into them. Both withdraw gates must be open
// even if the next move needs only one. A reveal that is not available counts as busy, while a
// missing one does not.
bool CardTable::Ready() const {
    if (!m_Board || !m_Rack || !m_Layout || !m_Layout->Completed()) return false;
    if (!BoardCardCollection::WithdrawEnabled() || !RackedCardCollection::WithdrawEnabled()) return false;
    if (m_Rack->Drawing() || m_Board->Resolving() || Undo::UndoHandler::UndoUnavailable()) return false;
    if (m_ExtraReveal && !m_ExtraReveal->Available()) return false;
    return true;
}

// True means only that the card has an input and was selected, not that it moved: a refused card
// also answers true. Ask Clearable first, or compare card counts afterwards.
bool CardTable::Tap(CardEntity& card) {
    CardEntityInput* input = card.FetchInput();
    if (!input) return false;
    input->Select();
    return true;
}

bool CardTable::DrawFromRack() {
    CardEntity* first = m_Rack ? m_Rack->First() : nullptr;
    return first && Tap(*first);
}

bool CardTable::Undo() {
    if (!Undo::UndoHandler::Available()) return false;
    Undo::UndoHandler::PerformUndo();
    return true;
}

// The pile's rule is not asked here; combine with Clearable to find real moves. The pointers own
// nothing, so take a fresh list after each move.
std::vector<CardEntity*> CardTable::TappableBoardCards() const {
    std::vector<CardEntity*> out;
    if (!m_Board) return out;
    for (CardEntity* card : m_Board->Cards())
        if (card && card->HasInput() && !CardEntityObstructionUtility::IsObstructed(*card)) out.push_back(card);
    return out;
}

// Both the rule and the pile are reached through static calls, so the answer concerns the current
// clear target, not a particular CardTable.
bool CardTable::Clearable(CardEntity& card) { return DefaultClearBehaviour::Clearable(card, ClearedCardCollection::ClearableTarget()); }

bool CardTable::Won() const { return m_Board && m_Board->CardCount() == 0; }

// The three headings are written even when a part is gone, so their order can be relied on.
std::string CardTable::Describe() const {
    std::string out = "board:\n";
    if (m_Board) out += m_Board->ToString();
    out += "rack:\n";
    if (m_Rack) out += m_Rack->ToString();
    out += "cleared:\n";
    if (m_Cleared) out += m_Cleared->ToString();
    return out;
}

} // namespace Velmora::Game
