#pragma once
#include "Code/Restoration/Runtime/Actions/RestorationTargetedAction.h"

namespace Velmora::Restoration::Playback {

// Takes an object away with its "Conceal" animation (shown before the task, gone after it).
class RestorationConcealObjectAction : public RestorationTargetedAction,
                                       public RestorationSceneAction::IPreInvokationHandler,
                                       public RestorationSceneAction::IPostInvokationHandler {
public:
    static constexpr const char* CONCEAL_STATE = "Conceal";
    std::string m_ConcealParticlesTemplate;
    float m_ConcealParticleDelay = 0;

    void OnInvoked(RestorationScene& scene) override;
    void ApplyPre(RestorationScene& scene) override;
    void ApplyPost(RestorationScene& scene) override;
};

} // namespace Velmora::Restoration::Playback
