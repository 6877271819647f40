#pragma once
#include <string>

namespace Velmora {

inline constexpr const char* RESTORATION_TESTBED_SCENE = "Velmora (restoration testbed)";
// The environment variable that asks a development or internal build for the testbed instead of the game:
// a task identifier ("garden.fountain") plays that task on its area's scene; an area identifier and a
// count ("area.garden/4") shows the area with its first tasks complete, as a still.
inline constexpr const char* RESTORATION_TESTBED_VARIABLE = "VELMORA_RESTORATION_TESTBED";

// Registers the testbed scene for `request` (the variable's value).
void RegisterRestorationTestbedScene(const std::string& request);

} // namespace Velmora
