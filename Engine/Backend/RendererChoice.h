#pragma once
#include <string>
#include <string_view>

struct SDL_Window;

namespace Velmora::Engine {

// Which SDL renderer a window is drawn with. Where the display's only OpenGL draws on the CPU (a virtual
// display, a remote X session, a machine without a GPU driver), SDL's own software renderer is the better
// one: it opens in under a millisecond against a tenth of a second for a software GL context, keeps no
// second copy of every texture and starts none of the GL rasteriser's threads. Elsewhere the GPU draws.
// The environment variable named by AppInfo::EnvironmentVariable("RENDERER") forces a choice: "software",
// "accelerated" (SDL's first accelerated renderer), or an SDL render driver's name ("opengl", "opengles2").
struct RendererChoice {
    enum class Kind { Accelerated, Software, Named };
    Kind kind = Kind::Accelerated;
    std::string driver; // Named: the SDL render driver asked for
    std::string reason; // why, for the log

    // `forced`: the environment's value (empty or "auto": choose); `softwareGlOnly`: what the display probe
    // found. An unknown driver name is left for SDL to refuse, which falls back to the choice made here.
    static RendererChoice Choose(std::string_view forced, bool softwareGlOnly);

    // True when the window's display offers no OpenGL that a GPU draws: an X server with none of the direct
    // rendering extensions (DRI2, DRI3, NVIDIA's GLX), or Mesa told to draw in software. Only asks the
    // server which extensions it has; on other window systems (Wayland) it answers false.
    static bool OnlySoftwareGl(SDL_Window* window);
};

} // namespace Velmora::Engine
