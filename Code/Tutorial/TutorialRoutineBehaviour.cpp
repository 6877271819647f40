#include "Code/Tutorial/TutorialRoutineBehaviour.h"

#include <stdexcept>

#include "Code/Game/GameMode/GameMode.h"
#include "Engine/Core/SceneObject.h"

namespace Velmora::Game::Tutorial {

TutorialRoutineBehaviour* TutorialRoutineBehaviour::Create(GameMode& game, std::shared_ptr<TutorialRoutine> routine) {
    const std::string name = "TutorialRoutineBehaviour<" + (routine ? routine->ToString() : std::string()) + ">";
    auto* object = Engine::SceneObject::Create(name);
    auto* host = object->AddComponent<TutorialRoutineBehaviour>();
    host->m_Routine = std::move(routine);
    object->SetParent(&game.Owner(), true);
    return host;
}

Engine::Coroutine TutorialRoutineBehaviour::Run(std::shared_ptr<TutorialRoutine> routine) {
    // The nested routine keeps its asset alive for as long as it runs; its gates close with its end.
    co_await routine->Routine();
    routine->ReleaseGates();
    // A routine that gave up takes its hand and box with it, and the next introduction may have the screen.
    if (!routine->Completed()) routine->Cancel();
    routine->ReleaseStage();
}

void TutorialRoutineBehaviour::BeginTutorial() {
    if (!m_Routine) throw std::runtime_error("failed to begin tutorial as routine is null");
    m_Routine->OnPrepareRoutine();
    m_RunningRoutine = StartCoroutine(Run(m_Routine));
}

void TutorialRoutineBehaviour::CancelTutorial() {
    if (m_Cancelled) return;
    if (m_RunningRoutine.Valid()) {
        m_RunningRoutine.Stop();
        m_Cancelled = true;
        m_Routine->ReleaseGates();
        m_Routine->Cancel();
    }
    if (m_Routine) m_Routine->ReleaseStage();
    Engine::SceneObject::Destroy(&Owner());
}

void TutorialRoutineBehaviour::OnDestroy() {
    // Gone with the game mode without a cancellation: nothing the routine opened may stay open.
    if (m_Routine && m_RunningRoutine.Valid() && !m_Cancelled) {
        m_Cancelled = true;
        m_RunningRoutine.Stop();
        m_Routine->ReleaseGates();
        m_Routine->Cancel();
    }
    if (m_Routine) m_Routine->ReleaseStage();
}

} // namespace Velmora::Game::Tutorial
