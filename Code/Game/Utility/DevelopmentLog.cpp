/*
 * Passes messages to the engine log only when enabled, which an override decides if one is set and
 * the build configuration otherwise.
 */
#include "Code/Game/Utility/DevelopmentLog.h"

#include <optional>

#include "Engine/Log/Log.h"
#include "Engine/Platform/AppInfo.h"

namespace Velmora::Game {

namespace {
// Empty means no override, which differs from an override of false.
std::optional<bool>& Override() {
    static std::optional<bool> value;
    return value;
}
} // namespace

bool DevelopmentLog::Enabled() {
    if (Override()) return *Override();
    return Engine::AppInfo::BuildConfiguration() == "development";
}

void DevelopmentLog::Write(std::string_view message) {
    if (Enabled()) Engine::Log::Info(message);
}

void DevelopmentLog::SetEnabledOverride(bool enabled) { Override() = enabled; }
void DevelopmentLog::ClearOverride() { Override().reset(); }

} // namespace Velmora::Game
