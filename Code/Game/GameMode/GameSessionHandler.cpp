/*
 * Registers the one handler instance, gathers the transition handlers around it and tears game
 * modes down. Static calls go through that instance, so it must exist before Initialize runs.
 */
#include "Code/Game/GameMode/GameSessionHandler.h"

#include "Engine/Log/Log.h"

namespace Velmora::Game {

void GameSessionHandler::OnCreate() {
    if (!s_Instance) s_Instance.Reset(this);
    else Engine::Log::Error("There should only be one instance of a GameSessionHandler at once");
}

void GameSessionHandler::OnStart() { CollectHandlers(); }

void GameSessionHandler::CollectHandlers() {
    // Emptied first because collection runs again at start, in Initialize and before each
    // transition; otherwise handlers would be listed twice.
    m_GameTransitionHandlers.clear();
    for (GameTransitionHandler* handler : Owner().GetComponentsInChildren<GameTransitionHandler>(true))
        m_GameTransitionHandlers.emplace_back(handler);
}

void GameSessionHandler::Initialize(IActivePromotionsHandler* activePromotionsProvider) {
    GameSessionHandler* self = Instance();
    if (!self) throw std::runtime_error("failed to initialize GameSessionHandler as no instance was found");
    self->CollectHandlers();
    for (auto& handler : self->m_GameTransitionHandlers)
        if (handler) handler->Initialize(self, activePromotionsProvider);
}

void GameSessionHandler::UnloadGame(GameMode& game) {
    // The mode's own hook and the listeners run before Destroy, so both still work with a live
    // game mode.
    game.OnGameModeUnloaded();
    BroadcastEvent(OnSessionUnloaded, game);
    Engine::SceneObject::Destroy(&game.Owner());
}

// UnloadGame does not reset s_Session; this relies on the handle testing false once its object is
// gone.
bool GameSessionHandler::SessionBusy() { return static_cast<bool>(s_Starting) || static_cast<bool>(s_Session); }

void GameSessionHandler::ResetForTests() {
    s_Instance.Reset();
    s_Starting.Reset();
    s_Session.Reset();
    OnSessionCreated = {};
    OnSessionUnloaded = {};
    OnSessionCompleted = {};
    OnSessionFailed = {};
}

} // namespace Velmora::Game
