#pragma once
#include "Code/Restoration/Runtime/Actions/RestorationTargetedAction.h"

namespace Velmora::Restoration::Playback {

// Shows an object with its "Reveal" animation (hidden before the task, shown after it).
class RestorationRevealObjectAction : public RestorationTargetedAction,
                                      public RestorationSceneAction::IPreInvokationHandler,
                                      public RestorationSceneAction::IPostInvokationHandler {
public:
    static constexpr const char* REVEAL_STATE = "Reveal";
    std::string m_RevealParticlesTemplate; // a particle burst kind; empty for none
    float m_RevealParticleDelay = 0;

    void OnInvoked(RestorationScene& scene) override;
    void ApplyPre(RestorationScene& scene) override;
    void ApplyPost(RestorationScene& scene) override;
};

} // namespace Velmora::Restoration::Playback
