#pragma once
// Engine-internal: included only by Engine .cpp files.
#include <SDL.h>
#include <SDL_ttf.h>

#include <map>
#include <string>
#include <vector>

#include "Engine/Render/RasterRenderContext.h"

namespace Velmora::Engine {

// Our own rasteriser drawing into a window's surface (SDL's framebuffer for the window: shared memory on X11)
// or into rows of its own, for a window where the only OpenGL draws on the processor. It takes the place of
// SDL's software renderer there, whose triangles cost several times as much.
class SurfaceRenderContext : public RasterRenderContext {
public:
    // Draws into the window's surface, made anew by SDL when the window is resized.
    explicit SurfaceRenderContext(SDL_Window* window);
    // Draws into rows of its own of this size, kept in a window surface's channel order (benchmarks, tests).
    SurfaceRenderContext(int width, int height);
    ~SurfaceRenderContext() override;

    // False when there is nothing to draw into: no window surface, or one whose pixels are not 32 bits.
    bool Valid() const;
    // Shows the frame in the window; false, with the reason logged once, when it could not.
    bool Present();
    // Rows of its own only: draws from now on into rows of this size (the textures stay).
    void Resize(int width, int height);
    // Writes a PNG of what was drawn.
    bool SavePng(const std::string& path) const;
    void DrawDebugText(const std::string& text, Vector2 position, int pixelSize, Color color) override;

protected:
    Target CurrentTarget() const override;

private:
    SDL_Window* m_window = nullptr;
    std::vector<std::uint32_t> m_own;
    int m_ownWidth = 0, m_ownHeight = 0;
    std::map<int, TTF_Font*> m_fonts;
    mutable bool m_warned = false;
};

} // namespace Velmora::Engine
