/*
 * Completes after a wait run as a coroutine on the scene, or at once when there is nothing to wait
 * for.
 */
#include "Code/Restoration/Runtime/Actions/RestorationDelayAction.h"

#include "Code/Restoration/Runtime/RestorationScene.h"

namespace Velmora::Restoration::Playback {

void RestorationDelayAction::OnInvoked(RestorationScene& scene) {
    if (m_Duration <= 0) {
        SetCompleted(true);
        return;
    }
    scene.StartCoroutine(Wait(shared_from_this(), m_Duration));
}

// Takes self by value, so the coroutine owns the action until the wait ends.
Engine::Coroutine RestorationDelayAction::Wait(std::shared_ptr<RestorationSceneAction> self, float seconds) {
    co_await Engine::WaitSeconds(seconds);
    self->SetCompleted(true);
}

} // namespace Velmora::Restoration::Playback
