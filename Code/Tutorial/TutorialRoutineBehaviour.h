#pragma once
#include <memory>

#include "Code/Game/GameMode/ITutorialHost.h"
#include "Code/Tutorial/TutorialRoutine.h"
#include "Engine/Core/Component.h"

namespace Velmora::Game {
class GameMode;
}

namespace Velmora::Game::Tutorial {

// The host of one chosen introduction in one level: a child of the game mode's object that runs the
// introduction's routine from the moment the game mode begins it until it ends, is cancelled or the host
// goes away with the game mode. Whatever way it ends, the gates the routine opened are closed.
class TutorialRoutineBehaviour : public Engine::Component, public ITutorialHost {
public:
    static TutorialRoutineBehaviour* Create(GameMode& game, std::shared_ptr<TutorialRoutine> routine);

    TutorialRoutine* Routine() const { return m_Routine.get(); }
    bool Completed() const { return m_Routine && m_Routine->Completed(); }
    bool Begun() const { return m_RunningRoutine.Valid(); }
    bool Running() const { return m_RunningRoutine.Running(); }

    void BeginTutorial() override;
    void CancelTutorial() override;

protected:
    void OnDestroy() override;

private:
    static Engine::Coroutine Run(std::shared_ptr<TutorialRoutine> routine);

    std::shared_ptr<TutorialRoutine> m_Routine;
    Engine::CoroutineHandle m_RunningRoutine;
    bool m_Cancelled = false;
};

} // namespace Velmora::Game::Tutorial
