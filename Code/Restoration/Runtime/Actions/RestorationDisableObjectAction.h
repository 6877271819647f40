#pragma once
#include "Code/Restoration/Runtime/Actions/RestorationTargetedAction.h"

namespace Velmora::Restoration::Playback {

// Switches an object off (on before the task). A missing target is logged and the graph goes on.
class RestorationDisableObjectAction : public RestorationTargetedAction,
                                      public RestorationSceneAction::IPreInvokationHandler,
                                      public RestorationSceneAction::IPostInvokationHandler {
public:
    void OnInvoked(RestorationScene& scene) override;
    void ApplyPre(RestorationScene& scene) override;
    void ApplyPost(RestorationScene& scene) override;
};

} // namespace Velmora::Restoration::Playback
