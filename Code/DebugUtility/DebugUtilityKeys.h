#pragma once
#include "Engine/Core/Component.h"

namespace Velmora::DebugUtility {

// The development keys, answered only in builds with cheats: F2 opens or closes the debug menu, F3 turns
// the obstruction overlay of the board cards on or off. (The settings screen's debug button is the menu's
// other door once that screen exists.)
class DebugUtilityKeys : public Engine::Component {
public:
    static constexpr const char* KEY_MENU = "F2";
    static constexpr const char* KEY_OVERLAY = "F3";
    static bool CheatsEnabled();

protected:
    void OnUpdate() override;
};

} // namespace Velmora::DebugUtility
