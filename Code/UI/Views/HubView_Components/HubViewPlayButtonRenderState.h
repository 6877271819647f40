#pragma once
#include "Code/Data/Level/LevelDifficulty.h"
#include "Engine/Core/Component.h"

namespace Velmora::UI {

// One look of the hub's play button (one per level difficulty); the button activates exactly one.
class HubViewPlayButtonRenderState : public Engine::Component {
public:
    virtual void OnPrepareState() {}
    virtual void OnStateBecameActive(int level, bool bonusLevel, Data::LevelDifficulty difficulty) = 0;
    virtual void OnStateBecameInactive() {}
};

} // namespace Velmora::UI
