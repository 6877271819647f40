#pragma once
namespace Velmora {
// The game's display name, shown by the first frame and the window title.
const char* GameTitle();
// The application's version text.
const char* GameVersion();
} // namespace Velmora
