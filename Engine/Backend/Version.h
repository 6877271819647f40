#pragma once
namespace Velmora::Engine {
// The build's version text (set by the build).
const char* VersionText();
} // namespace Velmora::Engine
