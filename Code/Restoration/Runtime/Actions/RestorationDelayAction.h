#pragma once
#include "Code/Restoration/Runtime/RestorationSceneAction.h"

namespace Velmora::Restoration::Playback {

// Waits; a duration of 0 or less completes at once.
class RestorationDelayAction : public RestorationSceneAction {
public:
    float m_Duration = 1;
    void OnInvoked(RestorationScene& scene) override;

private:
    static Engine::Coroutine Wait(std::shared_ptr<RestorationSceneAction> self, float seconds);
};

} // namespace Velmora::Restoration::Playback
