#pragma once
#include "Code/Restoration/Runtime/Actions/RestorationTargetedAction.h"

namespace Velmora::Restoration::Playback {

// Switches an object on (off before the task). A missing target is logged and the graph goes on.
class RestorationEnableObjectAction : public RestorationTargetedAction,
                                      public RestorationSceneAction::IPreInvokationHandler,
                                      public RestorationSceneAction::IPostInvokationHandler {
public:
    void OnInvoked(RestorationScene& scene) override;
    void ApplyPre(RestorationScene& scene) override;
    void ApplyPost(RestorationScene& scene) override;
};

} // namespace Velmora::Restoration::Playback
