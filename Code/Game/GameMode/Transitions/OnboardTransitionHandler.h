#pragma once
#include <memory>

#include "Code/Audio/AudioCueProvider.h"
#include "Code/Audio/MusicCue.h"
#include "Code/Game/GameMode/Transitions/DefaultTransitionHandler.h"

namespace Velmora::Game {

// The first level of the first-run onboarding: the onboarding's own curtain covers the start, so this
// handler opens none, unloads no view and takes no life; the game mode is created at once and shown when
// its initialisation completes. The level ends as any main level does (the default exit map).
class OnboardTransitionHandler : public DefaultTransitionHandler {
public:
    template <class T>
    void TransitionToGame(std::shared_ptr<GameModeContents> contents);
    void TransitionToGame(std::shared_ptr<GameModeContents> contents) override;
};

template <class T>
void OnboardTransitionHandler::TransitionToGame(std::shared_ptr<GameModeContents> contents) {
    if (GameSessionHandler::SessionBusy()) {
        Engine::Log::Warning("a level is already starting or being played: this start is ignored");
        return;
    }
    Audio::AudioCueProvider::FetchCue<Audio::MusicCueGame>().Invoke();
    auto* routine = Routine::Create<GameSessionInitialisationRoutine>();
    GameSessionHandler::TrackStart(routine);
    T* game = nullptr;
    try {
        routine->Initialise<T>(contents, game);
    } catch (...) {
        Engine::SceneObject::Destroy(&routine->Owner());
        throw;
    }
    Engine::Handle<GameTransitionHandler> self(this);
    Engine::Handle<GameMode> gameHandle(game);
    routine->OnRoutineComplete.Add([self, gameHandle] {
        if (self && gameHandle) self->OnGameSessionLoaded(*gameHandle.Get());
    });
}

} // namespace Velmora::Game
