#pragma once
#include <functional>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <vector>

#include "Code/Extensions/TypeExtensions.h"
#include "Code/Game/GameMode/GameMode.h"
#include "Code/Promotions/IActivePromotionsHandler.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Templates.h"
#include "Engine/Core/TypeName.h"

namespace Velmora::Game {

class GameTransitionHandler;
using IActivePromotionsHandler = Data::Promotions::IActivePromotionsHandler;

// The scene singleton through which every level attempt starts and ends. Owns the game-mode templates
// (searched in order, subclasses accepted) and the transition handlers (components on its object and its
// children), and carries the four static session events other subsystems follow levels by.
class GameSessionHandler : public Engine::Component {
public:
    using GameSessionHandlerEvent = Engine::Event<GameMode&>;

    static GameSessionHandler* Instance() { return s_Instance.Get(); }
    static inline GameSessionHandlerEvent OnSessionCreated;
    static inline GameSessionHandlerEvent OnSessionUnloaded;
    static inline GameSessionHandlerEvent OnSessionCompleted;
    static inline GameSessionHandlerEvent OnSessionFailed;

    // A game-mode template: the mode's class and the classes it counts as (itself and its game-mode bases).
    template <class TMode, class... TBases>
    void AddGameModeTemplate() {
        m_GameModeTemplates.push_back(
            {{std::type_index(typeid(TMode)), std::type_index(typeid(TBases))...},
             [](Engine::SceneObject* parent) -> GameMode* { return Engine::Templates::Instantiate<TMode>(parent, true); }});
    }

    static void Initialize(IActivePromotionsHandler* activePromotionsProvider);

    template <class THandler>
    static void TransitionToGame(LevelType type, std::shared_ptr<GameModeContents> contents);
    template <class THandler, class TGameMode>
    static void TransitionToGame(std::shared_ptr<GameModeContents> contents);

    template <class T>
    static T* CreateGame(std::shared_ptr<GameModeContents> contents) {
        GameSessionHandler* self = Instance();
        if (!self) throw std::runtime_error("no GameSessionHandler instance to create a game mode under");
        for (const auto& entry : self->m_GameModeTemplates) {
            bool matches = false;
            for (const auto& type : entry.Types) matches = matches || type == std::type_index(typeid(T));
            if (!matches) continue;
            GameMode* created = entry.Instantiate(&self->Owner());
            T* game = dynamic_cast<T*>(created);
            if (!game) throw std::runtime_error("no GameMode template of type " + Engine::PrettyTypeName<T>() + " found");
            game->GameContents = std::move(contents);
            s_Session.Reset(game);
            BroadcastEvent(OnSessionCreated, *game);
            game->OnPrepareGame();
            return game;
        }
        throw std::runtime_error("no GameMode template of type " + Engine::PrettyTypeName<T>() + " found");
    }

    void UnloadGame(GameMode& game);

    // One level at a time: a start is refused while another start is under way (from the transition's
    // first step until its game mode exists) or while a game mode is loaded, however fast the buttons that
    // start levels are pressed. A transition handler asks before it starts and then names what carries its
    // start (it lives until the game mode is created).
    static bool SessionBusy();
    static void TrackStart(Engine::Component* start) { s_Starting.Reset(start); }
    static void BroadcastEvent(GameSessionHandlerEvent& evnt, GameMode& session) { evnt.Raise(session); }

    const std::vector<Engine::Handle<GameTransitionHandler>>& TransitionHandlers() const { return m_GameTransitionHandlers; }
    static void ResetForTests();

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    struct TemplateEntry {
        std::vector<std::type_index> Types;
        std::function<GameMode*(Engine::SceneObject*)> Instantiate;
    };
    void CollectHandlers();

    static inline Engine::Handle<GameSessionHandler> s_Instance;
    static inline Engine::Handle<Engine::Component> s_Starting;
    static inline Engine::Handle<GameMode> s_Session;
    std::vector<TemplateEntry> m_GameModeTemplates;
    std::vector<Engine::Handle<GameTransitionHandler>> m_GameTransitionHandlers;
};

} // namespace Velmora::Game

#include "Code/Game/GameMode/GameTransitionHandler.h"
#include "Code/Game/GameMode/Modes/MainGameMode.h"
#include "Code/Game/GameMode/Modes/SidescrollingGameMode.h"

namespace Velmora::Game {

template <class THandler>
void GameSessionHandler::TransitionToGame(LevelType type, std::shared_ptr<GameModeContents> contents) {
    switch (type) {
    case LevelType::Standard: TransitionToGame<THandler, MainGameMode>(std::move(contents)); break;
    case LevelType::SideScrolling: TransitionToGame<THandler, SidescrollingGameMode>(std::move(contents)); break;
    default: break;
    }
}

template <class THandler, class TGameMode>
void GameSessionHandler::TransitionToGame(std::shared_ptr<GameModeContents> contents) {
    GameSessionHandler* self = Instance();
    if (self) self->CollectHandlers();
    // A handler of exactly the class asked for comes first: handlers derive from one another.
    for (const bool exact : {true, false})
        if (self)
            for (auto& handler : self->m_GameTransitionHandlers)
                if (auto* typed = dynamic_cast<THandler*>(handler.Get());
                    typed && (!exact || typeid(*typed) == typeid(THandler))) {
                    typed->template TransitionToGame<TGameMode>(std::move(contents));
                    return;
                }
    throw std::runtime_error("no TransitionHandler of type " + TypeExtensions::ToPrettyType<THandler>() +
                             " found as child of GameModeController..");
}

} // namespace Velmora::Game
