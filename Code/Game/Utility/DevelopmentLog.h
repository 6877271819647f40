#pragma once
#include <string_view>

namespace Velmora::Game {

// Diagnostic lines that only development builds write (the event bus's and the undo handler's
// subscription and record traces). Tests may force them on.
class DevelopmentLog {
public:
    static bool Enabled();
    static void Write(std::string_view message);
    // Overrides the build configuration for tests; reset with ClearOverride().
    static void SetEnabledOverride(bool enabled);
    static void ClearOverride();
};

} // namespace Velmora::Game
