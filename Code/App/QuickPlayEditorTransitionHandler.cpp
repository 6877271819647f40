/*
 * Plays a level from the level editor as a game session and brings the editor back afterwards.
 * Create puts a handler on its own scene object with its own record of the contents.
 * TransitionToGame starts the session and opens the control view, whose callback leads to
 * ReturnToLevelEditor; that unloads the game and starts ReturnRoutine to swap the scenes. The
 * handler moves into the editor scene on the way, so it outlives the play scene, and Remove
 * destroys it.
 */
#include "Code/App/QuickPlayEditorTransitionHandler.h"

#include <stdexcept>

#include "Code/UI/Views/EditorOnly/QuickPlayEditorTransitionControlView.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Log/Log.h"

namespace Velmora {

QuickPlayEditorTransitionHandler* QuickPlayEditorTransitionHandler::Create(const Game::GameModeContents& contents) {
    if (!contents.Level) throw std::runtime_error("can't create QuickPlayEditorTransitionHandler without a valid LevelDataObject instance");
    auto* object = Engine::SceneObject::Create("[temp] QuickPlayTransition (" + contents.Level->Name() + ")");
    auto* handler = object->AddComponent<QuickPlayEditorTransitionHandler>();
    // A fresh record is made so that later retry changes do not touch the caller's contents; the
    // level itself is shared, not copied. Only the level, its number and the boosters are carried
    // over.
    auto test = std::make_shared<Game::GameModeContents>(contents.Level, Services::GameSessionContext::main);
    test->LevelNumber = contents.LevelNumber;
    test->Boosters = contents.Boosters;
    handler->m_TestContents = std::move(test);
    return handler;
}

std::shared_ptr<Data::LevelDataObject> QuickPlayEditorTransitionHandler::TestLevel() const {
    // The record is the editor's own: it handed it over to be played and takes the same object back.
    return m_TestContents ? std::const_pointer_cast<Data::LevelDataObject>(m_TestContents->Level) : nullptr;
}

void QuickPlayEditorTransitionHandler::TransitionToGame(std::shared_ptr<Game::GameModeContents> contents) {
    if (!m_TestContents) throw std::runtime_error("can't transition to testing level as m_TestContents hasn't been assigned");
    // Checked before anything is created, so a refused start leaves no routine behind and keeps
    // m_GameSession as it was.
    if (Game::GameSessionHandler::SessionBusy()) {
        Engine::Log::Warning("a level is already starting or being played: this start is ignored");
        return;
    }
    auto* routine = Routine::Create<Game::GameSessionInitialisationRoutine>();
    Game::GameSessionHandler::TrackStart(routine);
    // Only the retry state is taken from the argument; level, number and boosters stay those given
    // to Create. A null argument keeps the last retry state.
    if (contents) m_TestContents->Retry = contents->Retry;
    Game::GameMode* game = nullptr;
    try {
        routine->Initialise(m_TestContents, game);
    } catch (...) {
        // The routine already has a scene object, so a failed start destroys it before passing the
        // exception on.
        Engine::SceneObject::Destroy(&routine->Owner());
        throw;
    }
    m_GameSession.Reset(game);
    // Attempts counts from 0, so a value of 0 is logged as attempt 1.
    Engine::Log::Info("[QuickPlay] playing '" + m_TestContents->Level->Name() + "' as level " +
                      std::to_string(m_TestContents->LevelNumber) + ", attempt " + std::to_string(m_TestContents->Retry.Attempts + 1));
    // The level is shown at once: the settlement starts while the initialisation is still choosing tutorials.
    if (game) OnGameSessionLoaded(*game);
    if (!m_ControlView) {
        m_ControlView.Reset(UI::QuickPlayEditorTransitionControlView::Create());
        if (auto* view = m_ControlView.Get())
            view->OnWantsReturnToLevelEditor = Engine::WhileAlive(this, [this] { ReturnToLevelEditor(); });
    }
}

void QuickPlayEditorTransitionHandler::ReturnToLevelEditor() {
    // A second press while the scenes change would start a second swap.
    if (m_Returning) return;
    m_Returning = true;
    if (auto* view = m_ControlView.Get(); view && !view->Closing()) view->Close();
    if (auto* game = m_GameSession.Get())
        if (auto* controller = GameModeController()) controller->UnloadGame(*game);
    StartCoroutine(ReturnRoutine());
}

Engine::Coroutine QuickPlayEditorTransitionHandler::ReturnRoutine() {
    Engine::Log::Info("[QuickPlay] back to the level editor with '" + (m_TestContents ? m_TestContents->Level->Name() : std::string()) + "'");
    // Loading additively keeps the play scene, and with it this handler and its coroutine, alive
    // while the editor loads.
    Engine::Scene* editor = Engine::SceneManager::Load(SCENE_NAME_EDIT, Engine::LoadSceneMode::Additive);
    if (!editor) {
        // No editor to go back to (a production build registers none): stay in the game.
        m_Returning = false;
        co_return;
    }
    while (!editor->IsLoaded()) co_await Engine::EndOfFrame{};
    // Must come before the unload: the handler would otherwise still belong to the play scene, and
    // this coroutine runs on it.
    Engine::SceneManager::MoveObjectToScene(&Owner(), editor);
    Engine::SceneManager::Unload(SCENE_NAME_PLAY);
    while (Engine::SceneManager::Find(SCENE_NAME_PLAY)) co_await Engine::EndOfFrame{};
    // Cleared only once the play scene is gone, so presses during the swap stay ignored.
    m_Returning = false;
}

void QuickPlayEditorTransitionHandler::Remove() { Engine::SceneObject::Destroy(&Owner()); }

LevelEditor::IQuickPlayTransitionHandler* QuickPlayEditorTransitionFactory::Create(std::shared_ptr<Data::LevelDataObject> level,
                                                                                     int levelNumber) {
    // A missing level gives null here, where QuickPlayEditorTransitionHandler::Create would throw.
    if (!level) return nullptr;
    Game::GameModeContents contents(level, Services::GameSessionContext::main);
    contents.LevelNumber = levelNumber;
    return QuickPlayEditorTransitionHandler::Create(contents);
}

} // namespace Velmora
