/*
 * Supplies the fixed display title and the engine's version text.
 */
#include "Code/Utility/GameInfo.h"

#include "Engine/Backend/Version.h"

namespace Velmora {
const char* GameTitle() { return "Velmora"; }
const char* GameVersion() { return Engine::VersionText(); }
} // namespace Velmora
