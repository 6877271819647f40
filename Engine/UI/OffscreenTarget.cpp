/*
 * Draws UI into a memory surface through SDL's software renderer, so that the result can be read
 * pixel by pixel or saved as PNG. The constructor builds surface, renderer and context in that
 * order, each resting on the one before. Readers flush the renderer first, since SDL may still
 * hold queued draw commands.
 */
#include "Engine/UI/OffscreenTarget.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include "Engine/Backend/Input.h"
#include "Engine/Backend/SdlRenderContext.h"
#include "Engine/Log/Log.h"
#include "Engine/UI/UiTextures.h"

namespace Velmora::Engine::UI {

// Owns the raw SDL handles; the OffscreenTarget destructor frees them.
struct OffscreenTarget::Impl {
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<SdlRenderContext> context;
};

OffscreenTarget::OffscreenTarget(int width, int height) : m_impl(std::make_unique<Impl>()) {
    if (!TTF_WasInit()) TTF_Init();
    m_impl->surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ABGR8888);
    if (m_impl->surface) m_impl->renderer = SDL_CreateSoftwareRenderer(m_impl->surface);
    if (!m_impl->renderer) {
        Log::Error(std::string("[UI] cannot create an offscreen renderer: ") + SDL_GetError());
        // The context stays null here, so Valid() returns false and Context() must not be called.
        return;
    }
    m_impl->context = std::make_unique<SdlRenderContext>(m_impl->renderer);
    // Sets the size on Screen itself, not just on this target.
    Screen::SetSize(width, height);
}

OffscreenTarget::~OffscreenTarget() {
    // Teardown runs against construction: the context must still exist for this call, and it goes
    // before its renderer, the renderer before the surface it draws into.
    if (m_impl->context) UiTextures::ForgetContext(m_impl->context.get());
    m_impl->context.reset();
    if (m_impl->renderer) SDL_DestroyRenderer(m_impl->renderer);
    if (m_impl->surface) SDL_FreeSurface(m_impl->surface);
}

bool OffscreenTarget::Valid() const { return m_impl->context != nullptr; }

RenderContext& OffscreenTarget::Context() { return *m_impl->context; }

Color OffscreenTarget::ReadPixel(int x, int y) const {
    SDL_Surface* s = m_impl->surface;
    if (!s || x < 0 || y < 0 || x >= s->w || y >= s->h) return Color::Clear();
    SDL_RenderFlush(m_impl->renderer);
    // Rows are pitch bytes apart, which can exceed width * 4. With pitch 400, pixel (3, 2) starts
    // at byte 800 + 12 = 812.
    auto* p = static_cast<std::uint8_t*>(s->pixels) + y * s->pitch + x * 4;
    return Color::RGBA8(p[0], p[1], p[2], p[3]);
}

bool OffscreenTarget::SavePng(const std::string& path) const {
    if (!m_impl->surface) return false;
    SDL_RenderFlush(m_impl->renderer);
    if (IMG_SavePNG(m_impl->surface, path.c_str()) != 0) {
        Log::Error("[UI] cannot write " + path + ": " + SDL_GetError());
        return false;
    }
    return true;
}

bool OffscreenTarget::SavePng(const std::string& path, int x, int y, int width, int height, int zoom) const {
    if (!m_impl->surface || width <= 0 || height <= 0) return false;
    // Held to 1..16, so 40 becomes 16 and 0 becomes 1.
    zoom = zoom < 1 ? 1 : zoom > 16 ? 16 : zoom;
    SDL_RenderFlush(m_impl->renderer);
    SDL_Surface* part = SDL_CreateRGBSurfaceWithFormat(0, width * zoom, height * zoom, 32, SDL_PIXELFORMAT_ABGR8888);
    if (!part) return false;
    SDL_Rect src{x, y, width, height};
    // Without blending the blit copies alpha as it is instead of mixing the pixels into the empty
    // part.
    SDL_SetSurfaceBlendMode(m_impl->surface, SDL_BLENDMODE_NONE);
    SDL_BlitScaled(m_impl->surface, &src, part, nullptr);
    bool ok = IMG_SavePNG(part, path.c_str()) == 0;
    SDL_FreeSurface(part);
    if (!ok) Log::Error("[UI] cannot write " + path + ": " + SDL_GetError());
    return ok;
}

} // namespace Velmora::Engine::UI
