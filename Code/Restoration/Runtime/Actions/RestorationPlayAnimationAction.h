#pragma once
#include "Code/Restoration/Runtime/Actions/RestorationTargetedAction.h"

namespace Velmora::Restoration::Playback {

// Plays a named state of the target's animator and completes when it has played.
class RestorationPlayAnimationAction : public RestorationTargetedAction {
public:
    std::string m_Animation;
    void OnInvoked(RestorationScene& scene) override;
};

} // namespace Velmora::Restoration::Playback
