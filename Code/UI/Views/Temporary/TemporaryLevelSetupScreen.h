#pragma once
#include "Code/UI/Views/HubView_Components/ILevelSetupScreen.h"

namespace Velmora::UI::Temporary {

// The hub's level setup as the temporary session views show it (always for the player's current level).
class TemporaryLevelSetupScreen : public ILevelSetupScreen {
public:
    ViewHandle Open(int levelNumber) override;
    bool IsOpen() const override;
};

} // namespace Velmora::UI::Temporary
