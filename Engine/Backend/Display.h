#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct SDL_Renderer;
struct SDL_Window;

namespace Velmora::Engine {

class RenderContext;
class SdlRenderContext;
class SurfaceRenderContext;
struct LaunchOptions;

// What a run draws on: the window and its renderer (or, where the only OpenGL draws on the processor, our
// rasteriser into the window's surface), or, headless, our rasteriser drawing into rows of the run's size. Closing it (the destructor, on every way out of a run) destroys the renderer,
// the window and SDL's video and font state.
class Display {
public:
    // The window's icon, straight-alpha RGBA rows top to bottom.
    struct Icon {
        int width = 0, height = 0;
        std::vector<std::uint8_t> rgba;
    };

    Display();
    ~Display();
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    // Opens the window (shown with `icon`) or the headless target, as the options say; false, with the
    // reason logged, when there is no window or renderer to draw with.
    bool Open(const LaunchOptions& options, const Icon& icon);
    bool IsWindow() const { return m_window != nullptr; }
    RenderContext& Context();
    int Width() const;
    int Height() const;
    // A new size: the window takes it (and reports it as it does), the headless target is made anew.
    void Resize(int width, int height);
    void Present();
    // Writes a PNG of what was drawn last.
    bool SaveScreenshot(const std::string& path);
    // Lets go of every texture uploaded to the context (headless runs between screenshots).
    void ReleaseTextures();

private:
    bool m_ttf = false;
    SDL_Window* m_window = nullptr;
    SDL_Renderer* m_renderer = nullptr;
    std::unique_ptr<SdlRenderContext> m_context;
    // A window drawn on the processor: our rasteriser into the window's surface, with no SDL renderer.
    std::unique_ptr<SurfaceRenderContext> m_surfaceContext;
    // A window opened at its own size fits its frame into the display once the window manager reports the
    // frame, asked after each of this many first presents.
    static constexpr int FRAMING_PRESENTS = 120;
    int m_framingPresentsLeft = 0;
};

} // namespace Velmora::Engine
