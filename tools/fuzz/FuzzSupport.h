#pragma once
// Shared set-up of the fuzz targets: a quiet log whose capture is emptied after every input, so a long
// run neither prints nor grows.
#include "Engine/Log/Log.h"

namespace FuzzSupport {

inline void QuietLog() {
    Velmora::Engine::Log::SetConsole(false);
    Velmora::Engine::Log::ClearCaptured();
}

} // namespace FuzzSupport
