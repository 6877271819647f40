#pragma once
#include "Code/UI/Views/HubView_Components/ILevelSetupScreen.h"

namespace Velmora::UI {

// The hub's way to a level: the level set-up of the player's current level, opened through the common view
// builder (Play starts it under the default transition handler).
class LevelSetupScreen : public ILevelSetupScreen {
public:
    ViewHandle Open(int levelNumber) override;
    bool IsOpen() const override;
};

} // namespace Velmora::UI
