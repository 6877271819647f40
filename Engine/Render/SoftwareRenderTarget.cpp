#include "Engine/Render/SoftwareRenderTarget.h"

#include <SDL.h>
#include <SDL_image.h>

#include "Engine/Backend/SdlRenderContext.h"
#include "Engine/Log/Log.h"
#include "Engine/Render/NullRenderContext.h"

namespace Velmora::Engine {

struct SoftwareRenderTarget::Impl {
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<RenderContext> context;
};

SoftwareRenderTarget::SoftwareRenderTarget(int width, int height)
    : m_impl(std::make_unique<Impl>()), m_width(width), m_height(height) {
    m_impl->surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ABGR8888);
    if (m_impl->surface) m_impl->renderer = SDL_CreateSoftwareRenderer(m_impl->surface);
    if (m_impl->renderer) m_impl->context = std::make_unique<SdlRenderContext>(m_impl->renderer);
    else {
        Log::Error(std::string("[Render] cannot create a software surface: ") + SDL_GetError());
        m_impl->context = std::make_unique<NullRenderContext>();
    }
}

SoftwareRenderTarget::~SoftwareRenderTarget() {
    m_impl->context.reset();
    if (m_impl->renderer) SDL_DestroyRenderer(m_impl->renderer);
    if (m_impl->surface) SDL_FreeSurface(m_impl->surface);
}

bool SoftwareRenderTarget::Valid() const { return m_impl->renderer != nullptr; }
RenderContext& SoftwareRenderTarget::Context() { return *m_impl->context; }

std::array<std::uint8_t, 4> SoftwareRenderTarget::ReadPixel(int x, int y) const {
    SDL_Surface* s = m_impl->surface;
    if (!s || x < 0 || y < 0 || x >= s->w || y >= s->h) return {0, 0, 0, 0};
    const auto* row = static_cast<const std::uint8_t*>(s->pixels) + static_cast<size_t>(y) * static_cast<size_t>(s->pitch);
    const std::uint8_t* p = row + static_cast<size_t>(x) * 4;
    return {p[0], p[1], p[2], p[3]}; // ABGR8888 is R, G, B, A in memory order on little-endian machines
}

bool SoftwareRenderTarget::SavePng(const std::string& path) const {
    if (!m_impl->surface) return false;
    bool ok = IMG_SavePNG(m_impl->surface, path.c_str()) == 0;
    if (!ok) Log::Error("[Render] cannot write " + path + ": " + IMG_GetError());
    return ok;
}

} // namespace Velmora::Engine
