/*
 * Runs the editor scene around one shared level record. The cards on the board and rack are the
 * working state: LoadLevel builds them from the record, and SaveLevel or SaveAsNew writes them
 * back, so edits to the card collections reach a record when one of those two runs. On start the
 * level comes from a quick-play handler if one is waiting, otherwise from the defaults. Play goes
 * the other way, handing the level to such a handler and swapping the editor scene for the game
 * scene. The key callbacks at the end lead into these same methods.
 */
#include "Code/LevelEditor/LevelEditorApplication.h"

#include <algorithm>
#include <exception>

#include "Code/Data/Level/LevelDatabase.h"
#include "Code/Data/Level/LevelDatabaseSerializer.h"
#include "Code/Data/ProgressionData.h"
#include "Code/LevelEditor/IQuickPlayTransitionHandler.h"
#include "Code/LevelEditor/Input/LevelEditorInputHandler.h"
#include "Code/LevelEditor/LevelDatabaseWriter.h"
#include "Code/LevelEditor/LevelEditorBoard.h"
#include "Code/LevelEditor/LevelEditorCard.h"
#include "Code/LevelEditor/LevelEditorLevelDataUtility.h"
#include "Code/LevelEditor/LevelEditorLevelLibrary.h"
#include "Code/LevelEditor/LevelEditorRack.h"
#include "Code/LevelEditor/LevelEditorStatusBar.h"
#include "Code/LevelEditor/Undo/LevelEditorUndoHandler.h"
#include "Code/LevelEditor/Views/LevelEditorCardInspectorView.h"
#include "Code/Rendering/Card/CardEntityRenderer.h"
#include "Code/UI/UIViewController.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Log/Log.h"
#include "Engine/Platform/Paths.h"

namespace Velmora::LevelEditor {

using Utility = LevelEditorLevelDataUtility;

namespace {
// "3 board cards, 1 rack cards": what a save wrote, for the log and the status bar.
std::string CardCounts(const Data::LevelDataObject& level) {
    return std::to_string(level.BoardCards().size()) + " board cards, " + std::to_string(level.RackedCards().size()) + " rack cards";
}
} // namespace

LevelEditorApplication* LevelEditorApplication::Instance() {
    // An empty handle leads to a scene search, whose result is kept for later calls. The result is
    // still null when the scene has no such component, so callers must check it.
    if (!s_Instance.Get()) s_Instance.Reset(Engine::SceneManager::FindComponent<LevelEditorApplication>());
    return s_Instance.Get();
}

void LevelEditorApplication::OnCreate() { s_Instance.Reset(this); }

void LevelEditorApplication::OnDestroy() {
    // This class has two listener bases, and the cast selects which registration is meant. Both
    // made in OpenRoutine have to be taken back here, or the input handler would keep pointers to
    // a destroyed component.
    LevelEditorInputHandler::RemoveListener(static_cast<IKeyComboListener*>(this));
    LevelEditorInputHandler::RemoveListener(static_cast<IKeyDownListener*>(this));
    // Cleared only when it still points here: another instance may have put itself in the handle
    // in its own OnCreate.
    if (s_Instance.Get() == this) s_Instance.Reset();
}

void LevelEditorApplication::OnStart() { StartCoroutine(OpenRoutine()); }

LevelEditorBoard* LevelEditorApplication::Board() const { return m_CardCollectionBoard.Get(); }
LevelEditorRack* LevelEditorApplication::Rack() const { return m_CardCollectionRacked.Get(); }

void LevelEditorApplication::SetCollections(LevelEditorBoard* board, LevelEditorRack* rack) {
    m_CardCollectionBoard.Reset(board);
    m_CardCollectionRacked.Reset(rack);
}

void LevelEditorApplication::SetLevelTarget(std::shared_ptr<Level> level) {
    m_LevelTarget = std::move(level);
    // Setting null drops the target without raising the event, so listeners can count on a level
    // being there.
    if (m_LevelTarget) OnLevelLoaded.Raise(m_LevelTarget);
}

std::vector<IQuickPlayTransitionHandler*> LevelEditorApplication::FindQuickPlayHandlers() {
    return Engine::SceneManager::FindComponents<IQuickPlayTransitionHandler>(true);
}

Engine::Coroutine LevelEditorApplication::OpenRoutine() {
    m_EditorInput.Reset(Owner().GetComponentInChildren<LevelEditorInputHandler>(true));
    LevelEditorInputHandler::AddComboListener(this, static_cast<IKeyComboListener*>(this));
    LevelEditorInputHandler::AddKeyDownListener(this, static_cast<IKeyDownListener*>(this));
    // LoadLevel skips records whose board or rack is not set, so SetCollections must have run by
    // the time this resumes.
    co_await Engine::EndOfFrame{};
    auto handlers = FindQuickPlayHandlers();
    if (!handlers.empty()) {
        // LoadLevel ignores a null level, in which case the target stays unset and the default
        // level below takes its place.
        LoadLevel(handlers.front()->TestLevel());
        if (m_LevelTarget) Engine::Log::Info("[LevelEditor] back from quick play with '" + m_LevelTarget->Name() + "'");
        // Read the list again: loading may already have removed a handler of another level.
        for (auto* handler : FindQuickPlayHandlers()) handler->Remove();
    }
    if (!m_LevelTarget) SetLevelTarget(Utility::CreateDefault());
}

void LevelEditorApplication::RemoveCards() {
    if (auto* board = Board()) board->RemoveAll();
    if (auto* rack = Rack()) rack->RemoveAll();
}

// Empties the collections and resets the target in place. The target remains the same object, so
// OnLevelLoaded is not raised.
void LevelEditorApplication::Clear() {
    RemoveCards();
    if (m_LevelTarget) ResetLevel(*m_LevelTarget);
}

// Takes the settings from a fresh default level and empties both card lists. The name is not
// touched, and the cycled streak rewards are passed back in from the target itself, so they
// survive the reset.
void LevelEditorApplication::ResetLevel(Level& target) {
    auto defaults = Utility::CreateDefault();
    Utility::SetBoardData(target, {});
    Utility::SetRackData(target, {});
    Utility::SetBoardAdvantage(target, defaults->BoardAdvantage());
    Utility::SetRackAdvantage(target, defaults->RackAdvantage());
    Utility::SetStarThresholds(target, defaults->StarThresholds());
    // The default level has no streak input while no default rewards exist: its primary list is then empty.
    Utility::SetStreakInput(target, defaults->StreakCyclerInput().PrimaryRewards(), target.StreakCyclerInput().CycledRewards());
}

// Replaces the cards on screen with those of the given level. The record is not copied: the same
// object becomes the target, so a later SaveLevel writes into the record the caller passed in.
// Card edits not saved before this call are lost.
void LevelEditorApplication::LoadLevel(std::shared_ptr<Level> level) {
    if (!level) return;
    // Nothing of the level that was open stays editable: its inspector goes before its cards.
    LevelEditorCardInspectorView::CloseFor(nullptr);
    RemoveCards();
    LevelEditorBoard* board = Board();
    LevelEditorRack* rack = Rack();
    for (const auto& record : level->BoardCards()) {
        if (!record || !board) continue;
        Game::CardEntity* card = LevelEditorCardEntityCollection::Instantiate(*record);
        if (!card) continue;
        board->Deposit(*card);
        if (auto* editor = card->Owner().GetComponent<LevelEditorCard>()) editor->Refresh();
    }
    for (const auto& record : level->RackedCards()) {
        if (!record || !rack) continue;
        Game::CardEntity* card = LevelEditorCardEntityCollection::Instantiate(*record);
        if (!card) continue;
        rack->Deposit(*card);
        if (auto* editor = card->Owner().GetComponent<LevelEditorCard>()) editor->Refresh();
    }
    SetLevelTarget(level);
    // A level outside the packaged list leaves the index alone, so paging goes on from the last
    // packaged level. After index 4, opening a level saved as new and pressing Page Down loads
    // index 5.
    if (const int packaged = LevelEditorLevelLibrary::PackagedIndexOf(level.get()); packaged >= 0) m_PackagedIndex = packaged;
    // TransitionToQuickPlayRoutine reuses the first handler it finds. One that still carries
    // another level would start the wrong level, so it is removed here.
    for (auto* handler : FindQuickPlayHandlers())
        if (handler->TestLevel() != m_LevelTarget) handler->Remove();
}

void LevelEditorApplication::SaveLevel() {
    if (!m_LevelTarget) throw std::runtime_error("can't save level as level target instance is null");
    // With no board or rack, that part of the record keeps its stored cards instead of being
    // emptied.
    if (auto* board = Board()) Utility::SetBoardData(*m_LevelTarget, board->ToCardModelCollection());
    if (auto* rack = Rack()) Utility::SetRackData(*m_LevelTarget, rack->ToCardModelCollection());
    const std::string saved = "Saved '" + m_LevelTarget->Name() + "': " + CardCounts(*m_LevelTarget);
    Engine::Log::Info("[LevelEditor] " + saved);
    LevelEditorStatusBar::Notify(saved);
}

// Writes the current cards into a clone and leaves the source record as it was last saved, so
// unsaved card edits end up in the copy alone. The cards stay on screen, and because the copy
// becomes the target, the next SaveLevel goes to it. Without a target the new level starts from
// the defaults and keeps their name.
void LevelEditorApplication::SaveAsNew() {
    std::shared_ptr<Level> level = m_LevelTarget ? Utility::Clone(*m_LevelTarget) : Utility::CreateDefault();
    // A copy is named after its source, marked as a copy, so a database written later tells them apart.
    if (m_LevelTarget) level->SetName(Utility::CopyLevelName(m_LevelTarget->Name(), LevelEditorLevelLibrary::NameTaken));
    if (auto* board = Board()) Utility::SetBoardData(*level, board->ToCardModelCollection());
    if (auto* rack = Rack()) Utility::SetRackData(*level, rack->ToCardModelCollection());
    // Added to the library before it becomes the target, so listeners of OnLevelLoaded can already
    // find it there.
    LevelEditorLevelLibrary::AddSavedAsNew(level);
    SetLevelTarget(level);
    const std::string saved = "Saved as new level '" + level->Name() + "': " + CardCounts(*level);
    Engine::Log::Info("[LevelEditor] " + saved);
    LevelEditorStatusBar::Notify(saved);
}

// CreateCard calls this before it makes the card, so the collection is recorded without the new
// card.
void LevelEditorApplication::RecordCollection(LevelEditorCardEntityCollection* collection) {
    LevelEditorUndoHandler::Record(collection);
}

// Places a new card and gives it what the editor needs. The position goes to both the transform
// and the model, since the model is what a later copy of the card reads; the model takes x and y,
// while z stays with the transform. A card without a collection is parented to the application's
// object instead.
void LevelEditorApplication::FinishCard(Game::CardEntity& card, Engine::Vector3 position, LevelEditorCardEntityCollection* collection) {
    card.Owner().GetTransform().SetPosition(position);
    if (auto* renderer = card.CardRenderer()) renderer->SetSide(Velmora::Rendering::CardSide::Front);
    if (card.SharedModel()) card.SharedModel()->SetPosition({position.x, position.y});
    if (collection) {
        collection->Deposit(card);
    } else if (LevelEditorApplication* app = Instance()) {
        card.Owner().SetParent(&app->Owner(), true);
    }
    // Looked up after the deposit and added only when absent, so the card does not end up with two
    // editor components.
    auto* editor = card.Owner().GetComponent<LevelEditorCard>();
    if (!editor) editor = card.Owner().AddComponent<LevelEditorCard>();
    editor->Refresh();
}

void LevelEditorApplication::Play() { StartCoroutine(TransitionToQuickPlayRoutine()); }

// Brings the level to the game scene in steps spread over several frames. A handler already in the
// scene is reused; otherwise the factory makes one, and with neither the routine ends before
// anything has been destroyed.
Engine::Coroutine LevelEditorApplication::TransitionToQuickPlayRoutine() {
    IQuickPlayTransitionHandler* handler = nullptr;
    if (auto handlers = FindQuickPlayHandlers(); !handlers.empty()) handler = handlers.front();
    IQuickPlayTransitionFactory* factory = IQuickPlayTransitionFactory::Current();
    if (!handler && !factory) {
        Engine::Log::Warning("[LevelEditor] quick play is not available: no quick-play transition handler is registered");
        co_return;
    }
    if (!m_LevelTarget) {
        Engine::Log::Warning("[LevelEditor] quick play needs a level");
        co_return;
    }
    if (auto* views = Engine::SceneManager::FindComponent<UI::UIViewController>(true)) Engine::SceneObject::Destroy(&views->Owner());
    co_await Engine::EndOfFrame{};
    if (!handler) {
        // The editor may run without the game's start-up, and so without the player's progression.
        int levelNumber = 1;
        try {
            levelNumber = Data::ProgressionData::MainLevelNumber();
        } catch (const std::exception& e) {
            Engine::Log::Warning(std::string("[LevelEditor] quick play as level 1: ") + e.what());
        }
        handler = factory->Create(m_LevelTarget, levelNumber);
    }
    if (!handler) {
        Engine::Log::Error("[LevelEditor] quick play could not make its transition handler");
        co_return;
    }
    // Held as a handle because the object may be destroyed during the waits below; the handle is
    // tested again before the move.
    Engine::Handle<Engine::SceneObject> carried(&handler->HandlerObject());
    co_await Engine::EndOfFrame{};
    // Loaded additively so that the editor scene, which runs this routine, stays alive until the
    // handler has been moved across.
    Engine::Scene* game = Engine::SceneManager::Load(SCENE_NAME_PLAY, Engine::LoadSceneMode::Additive);
    while (game && !game->IsLoaded()) co_await Engine::EndOfFrame{};
    // This has to come before the unload: an object still in the editor scene would go away with
    // it.
    if (carried && game) Engine::SceneManager::MoveObjectToScene(carried.Get(), game);
    co_await Engine::EndOfFrame{};
    // Unloading this scene ends this routine with it.
    Engine::SceneManager::Unload(SCENE_NAME_EDIT);
}

const std::vector<std::shared_ptr<LevelEditorApplication::Level>>& LevelEditorApplication::SavedAsNew() {
    return LevelEditorLevelLibrary::SavedAsNew();
}

std::vector<std::shared_ptr<LevelEditorApplication::Level>> LevelEditorApplication::LoadableLevels() {
    return LevelEditorLevelLibrary::LoadableLevels();
}

void LevelEditorApplication::LoadPackagedLevel(int index) {
    const auto& packaged = LevelEditorLevelLibrary::PackagedLevels();
    if (packaged.empty()) return;
    // Clamping makes paging stop at the ends. With 20 levels, index 25 becomes 19. The starting
    // value of -1 makes the first Page Down ask for 0, while the first Page Up asks for -2 and
    // also gets 0. At an end the same level is loaded again, which drops unsaved card edits.
    m_PackagedIndex = std::clamp(index, 0, static_cast<int>(packaged.size()) - 1);
    LoadLevel(packaged[m_PackagedIndex]);
    Engine::Log::Info("[LevelEditor] loaded level " + std::to_string(m_PackagedIndex + 1) + " '" + m_LevelTarget->Name() + "' (" +
                      CardCounts(*m_LevelTarget) + ")");
}

std::string LevelEditorApplication::DefaultDatabasePath() {
    return Engine::Paths::DataFile("editor/MainLevelDatabase.json");
}

bool LevelEditorApplication::WriteLevelDatabase(const std::string& path) {
    // Every level as saved in this process, whatever the editor shows: nothing is loaded or saved here.
    if (LevelEditorLevelLibrary::PackagedLevels().empty()) return false;
    const auto levels = LevelEditorLevelLibrary::LoadableLevels();
    const bool written = LevelDatabaseWriter::Write(path, "MainLevelDatabase", levels).Written;
    LevelEditorStatusBar::Notify(written ? "Exported " + std::to_string(levels.size()) + " levels to " + path
                                         : std::string("Export refused: nothing written (see the log)"));
    return written;
}

void LevelEditorApplication::OnKeyDown(const std::string& key) {
    if (key == "PageDown") LoadPackagedLevel(m_PackagedIndex + 1);
    else if (key == "PageUp") LoadPackagedLevel(m_PackagedIndex - 1);
    else if (key == "F5") Play();
}

void LevelEditorApplication::OnKeyCombo(const KeyCombo& combo) {
    if (combo.Is({KEY_CONTROL, KEY_LEFT_COMMAND}, "S")) SaveLevel();
    else if (combo.Is({KEY_CONTROL, KEY_LEFT_COMMAND}, "N")) SaveAsNew();
    else if (combo.Is({KEY_CONTROL, KEY_LEFT_COMMAND}, "E")) {
        // The export writes records as last saved, not the cards on screen, so the save must come
        // first. Without a target SaveLevel throws and no file is written.
        SaveLevel();
        WriteLevelDatabase(DefaultDatabasePath());
    }
}

} // namespace Velmora::LevelEditor
