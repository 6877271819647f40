/*
 * Polls two keys on each update and, where cheats are enabled, toggles the card overlay or opens
 * and closes the debug menu.
 */
#include "Code/DebugUtility/DebugUtilityKeys.h"

#include <exception>

#include "Code/Build/BuildSettings.h"
#include "Code/DebugUtility/DebugUtilityView.h"
#include "Code/Game/Card/Debug/CardDebugDrawingOverlay.h"
#include "Engine/Backend/Input.h"
#include "Engine/Log/Log.h"

namespace Velmora::DebugUtility {

bool DebugUtilityKeys::CheatsEnabled() {
    try {
        return Build::BuildSettings::IsCheatEnabled();
    } catch (const std::exception& e) {
        // A failed settings read counts as cheats off.
        Engine::Log::Error(std::string("[DebugUtility] build settings unreadable: ") + e.what());
        return false;
    }
}

void DebugUtilityKeys::OnUpdate() {
    const bool menu = Engine::Input::KeyDown(KEY_MENU), overlay = Engine::Input::KeyDown(KEY_OVERLAY);
    // Tested before the build settings, so those are read, and a failure logged, only on a press.
    if (!menu && !overlay) return;
    if (!CheatsEnabled()) return;
    if (overlay) Game::CardDebugDrawingOverlay::Toggle();
    if (menu) {
        if (DebugUtilityView* open = DebugUtilityView::Open()) open->UIEvent_DEBUG_CLOSE();
        else DebugUtilityView::Create();
    }
}

} // namespace Velmora::DebugUtility
