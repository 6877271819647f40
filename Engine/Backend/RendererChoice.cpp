#include "Engine/Backend/RendererChoice.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <cctype>
#include <cstdlib>

namespace Velmora::Engine {
namespace {
std::string Lower(std::string_view s) {
    std::string out;
    for (char c : s) out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// Mesa's own switch to its software rasteriser, whatever the display offers.
bool MesaForcedToSoftware() {
    const char* v = std::getenv("LIBGL_ALWAYS_SOFTWARE");
    return v && *v && std::string_view(v) != "0" && Lower(v) != "false";
}
} // namespace

RendererChoice RendererChoice::Choose(std::string_view forced, bool softwareGlOnly) {
    const std::string name = Lower(forced);
    if (name == "software") return {Kind::Software, {}, "asked for"};
    if (name == "accelerated" || name == "gpu") return {Kind::Accelerated, {}, "asked for"};
    if (!name.empty() && name != "auto") return {Kind::Named, name, "asked for"};
    if (softwareGlOnly) return {Kind::Software, {}, "the only OpenGL here draws on the CPU"};
    return {Kind::Accelerated, {}, "the display has a GPU's OpenGL"};
}

bool RendererChoice::OnlySoftwareGl(SDL_Window* window) {
    if (MesaForcedToSoftware()) return true;
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return false;
    // libX11 is loaded already (SDL's X11 driver runs on it); asked through SDL's loader like the window
    // watch, so the program does not link it.
    using QueryExtension = int (*)(::Display*, const char*, int*, int*, int*);
    void* library = SDL_LoadObject("libX11.so.6");
    if (!library) return false;
    auto query = reinterpret_cast<QueryExtension>(SDL_LoadFunction(library, "XQueryExtension"));
    bool hardware = query == nullptr; // without the probe, keep the GPU path SDL would take
    for (const char* extension : {"DRI3", "DRI2", "NV-GLX"}) {
        int opcode = 0, event = 0, error = 0;
        if (query && query(info.info.x11.display, extension, &opcode, &event, &error)) hardware = true;
    }
    SDL_UnloadObject(library);
    return !hardware;
}

} // namespace Velmora::Engine
