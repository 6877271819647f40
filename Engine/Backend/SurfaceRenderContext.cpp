#include "Engine/Backend/SurfaceRenderContext.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstring>

#include "Engine/Backend/SdlRenderContext.h"
#include "Engine/Log/Log.h"

namespace Velmora::Engine {
namespace {
// Rows of its own keep a window surface's channel order: ARGB, red in bits 16-23 and blue in bits 0-7.
constexpr Raster::PixelLayout OWN_LAYOUT{16, 8, 0, 24};

// Red and blue of every pixel trade places: ARGB rows become RGBA bytes and back again.
void SwapRedAndBlue(std::vector<std::uint32_t>& pixels) {
    for (std::uint32_t& p : pixels) p = (p & 0xFF00FF00u) | ((p >> 16) & 0xFFu) | ((p & 0xFFu) << 16);
}
} // namespace

SurfaceRenderContext::SurfaceRenderContext(SDL_Window* window) : m_window(window) {
    // Left to itself SDL would back the window's surface with a GL texture wherever GL exists, opening the
    // GL driver this path is chosen to avoid.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
}

SurfaceRenderContext::SurfaceRenderContext(int width, int height) { Resize(width, height); }

SurfaceRenderContext::~SurfaceRenderContext() {
    for (auto& [size, font] : m_fonts) TTF_CloseFont(font);
}

void SurfaceRenderContext::Resize(int width, int height) {
    if (m_window) return;
    Flush();
    m_ownWidth = std::max(1, width);
    m_ownHeight = std::max(1, height);
    m_own.assign(static_cast<std::size_t>(m_ownWidth) * static_cast<std::size_t>(m_ownHeight), 0);
}

RasterRenderContext::Target SurfaceRenderContext::CurrentTarget() const {
    Target t;
    if (!m_window) {
        t.rows = {const_cast<std::uint32_t*>(m_own.data()), m_ownWidth, m_ownHeight, m_ownWidth};
        t.layout = OWN_LAYOUT;
        return t;
    }
    SDL_Surface* s = SDL_GetWindowSurface(m_window);
    if (!s || !s->format || s->format->BytesPerPixel != 4 || SDL_MUSTLOCK(s) || s->pitch % 4 != 0) {
        if (!m_warned) Log::Warning(std::string("[Render] no 32-bit window surface to draw into: ") + (s ? "its format differs" : SDL_GetError()));
        m_warned = true;
        // Nothing is drawn, but the window keeps its size for whoever lays out against it.
        SDL_GetWindowSizeInPixels(m_window, &t.rows.width, &t.rows.height);
        return t;
    }
    t.rows = {static_cast<std::uint32_t*>(s->pixels), s->w, s->h, s->pitch / 4};
    t.layout = {s->format->Rshift, s->format->Gshift, s->format->Bshift, s->format->Amask ? s->format->Ashift : -1};
    return t;
}

bool SurfaceRenderContext::Valid() const { return CurrentTarget().rows.pixels != nullptr; }

bool SurfaceRenderContext::Present() {
    Flush();
    if (!m_window) return true;
    if (SDL_UpdateWindowSurface(m_window) == 0) return true;
    if (!m_warned) Log::Warning(std::string("[Render] cannot show the frame: ") + SDL_GetError());
    m_warned = true;
    return false;
}

bool SurfaceRenderContext::SavePng(const std::string& path) const {
    bool ok = false;
    if (!m_window) {
        // Written from the rows themselves, turned to RGBA bytes for the write and back after it, so a
        // screenshot costs no second picture (headless runs draw only for screenshots: it would be their peak).
        auto* self = const_cast<SurfaceRenderContext*>(this);
        self->Flush();
        SwapRedAndBlue(self->m_own);
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(self->m_own.data(), m_ownWidth, m_ownHeight, 32, m_ownWidth * 4,
                                                            SDL_PIXELFORMAT_ABGR8888);
        ok = s && IMG_SavePNG(s, path.c_str()) == 0;
        if (s) SDL_FreeSurface(s);
        SwapRedAndBlue(self->m_own);
    } else if (std::vector<std::uint8_t> rgba = ReadPixels(); !rgba.empty()) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(rgba.data(), Width(), Height(), 32, Width() * 4, SDL_PIXELFORMAT_ABGR8888);
        ok = s && IMG_SavePNG(s, path.c_str()) == 0;
        if (s) SDL_FreeSurface(s);
    }
    if (!ok) Log::Error("[Application] cannot write screenshot " + path + ": " + SDL_GetError());
    else Log::Info("[Application] screenshot written to " + path);
    return ok;
}

void SurfaceRenderContext::DrawDebugText(const std::string& text, Vector2 position, int pixelSize, Color color) {
    if (text.empty() || !TTF_WasInit()) return;
    TTF_Font* font = DebugFont(m_fonts, pixelSize);
    if (!font) return;
    SDL_Surface* rendered = TTF_RenderUTF8_Blended(font, text.c_str(), {color.R8(), color.G8(), color.B8(), color.A8()});
    if (!rendered) return;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(rendered);
    if (!rgba) return;
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(rgba->w) * static_cast<std::size_t>(rgba->h) * 4);
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(&bytes[static_cast<std::size_t>(y) * rgba->w * 4], static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch,
                    static_cast<std::size_t>(rgba->w) * 4);
    DrawPicture(bytes.data(), rgba->w, rgba->h, static_cast<int>(position.x), static_cast<int>(position.y));
    SDL_FreeSurface(rgba);
}

} // namespace Velmora::Engine
