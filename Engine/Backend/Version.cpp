/*
 * Keeps APP_VERSION_TEXT behind a function, so callers need not see it.
 */
#include "Engine/Backend/Version.h"
namespace Velmora::Engine {
const char* VersionText() { return APP_VERSION_TEXT; }
} // namespace Velmora::Engine
