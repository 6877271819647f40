#pragma once
#include <string>

#include "Code/Restoration/Runtime/RestorationSceneAction.h"

namespace Velmora::Restoration::Playback {

// Opens a dialogue and completes when its view closes.
class RestorationCreateDialogueViewAction : public RestorationSceneAction {
public:
    std::string m_Dialogue; // the dialogue script's name
    void OnInvoked(RestorationScene& scene) override;
};

} // namespace Velmora::Restoration::Playback
