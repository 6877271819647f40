#pragma once
#include <memory>
#include <string>

#include "Code/Game/GameMode/Transitions/DefaultTransitionHandler.h"
#include "Code/LevelEditor/IQuickPlayTransitionHandler.h"
#include "Engine/Core/Object.h"
#include "Engine/Routines/Coroutine.h"

namespace Velmora::UI {
class QuickPlayEditorTransitionControlView;
}

namespace Velmora {

// Plays the level being edited in the game scene and takes it back to the level editor. The editor makes
// the handler on an object of its own, carries that object into the game scene, and the game scene's
// start-up then starts the level (QuickPlayStartup) in place of the privacy gate, landing and hub. No curtain,
// no life taken, no analytics context change; the level ends by the default exit map (so a win runs the
// whole win path and the hub in the game scene). A small control view offers the way back at any time.
class QuickPlayEditorTransitionHandler : public Game::DefaultTransitionHandler,
                                         public LevelEditor::IQuickPlayTransitionHandler {
public:
    static constexpr const char* SCENE_NAME_PLAY = "Velmora (game)";
    static constexpr const char* SCENE_NAME_EDIT = "Velmora (editor)";

    // A handler on a new object "[temp] QuickPlayTransition (<level name>)", testing the contents' level in
    // the main context with their level number and boosters. Throws without a level.
    static QuickPlayEditorTransitionHandler* Create(const Game::GameModeContents& contents);

    const std::shared_ptr<Game::GameModeContents>& TestContents() const { return m_TestContents; }

    // Plays the test level (the contents' class and everything but their retry record are not used, so a
    // retry keeps the test level's own boosters). Throws when there are no test contents.
    void TransitionToGame(std::shared_ptr<Game::GameModeContents> contents) override;
    template <class T>
    void TransitionToGame(std::shared_ptr<Game::GameModeContents> contents) { TransitionToGame(std::move(contents)); }

    // Closes the control view, unloads a running level, loads the editor scene, moves this handler's object
    // into it and unloads the game scene; the editor then takes the level back and removes the handler.
    void ReturnToLevelEditor();
    bool Returning() const { return m_Returning; }

    std::shared_ptr<Data::LevelDataObject> TestLevel() const override;
    Engine::SceneObject& HandlerObject() override { return Owner(); }
    void Remove() override;

private:
    Engine::Coroutine ReturnRoutine();

    std::shared_ptr<Game::GameModeContents> m_TestContents;
    Engine::Handle<Game::GameMode> m_GameSession;
    Engine::Handle<UI::QuickPlayEditorTransitionControlView> m_ControlView;
    bool m_Returning = false;
};

// Makes quick-play handlers for the level editor.
class QuickPlayEditorTransitionFactory : public LevelEditor::IQuickPlayTransitionFactory {
public:
    LevelEditor::IQuickPlayTransitionHandler* Create(std::shared_ptr<Data::LevelDataObject> level, int levelNumber) override;
};

} // namespace Velmora
