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
    SDL_Texture* resized = nullptr; // after a resize: what is drawn into instead of the surface
    std::unique_ptr<RenderContext> context;
};

SoftwareRenderTarget::SoftwareRenderTarget(int width, int height)
    : m_impl(std::make_unique<Impl>()), m_width(width), m_height(height) {
    m_impl->surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ABGR8888);
    if (m_impl->surface) m_impl->renderer = SDL_CreateSoftwareRenderer(m_impl->surface);
    if (m_impl->renderer)
        m_impl->context = std::make_unique<SdlRenderContext>(m_impl->renderer, m_impl->surface->format->format);
    else {
        Log::Error(std::string("[Render] cannot create a software surface: ") + SDL_GetError());
        m_impl->context = std::make_unique<NullRenderContext>();
    }
}

SoftwareRenderTarget::~SoftwareRenderTarget() {
    m_impl->context.reset();
    if (m_impl->resized) SDL_DestroyTexture(m_impl->resized);
    if (m_impl->renderer) SDL_DestroyRenderer(m_impl->renderer);
    if (m_impl->surface) SDL_FreeSurface(m_impl->surface);
}

bool SoftwareRenderTarget::Valid() const { return m_impl->renderer != nullptr; }
RenderContext& SoftwareRenderTarget::Context() { return *m_impl->context; }

bool SoftwareRenderTarget::Resize(int width, int height) {
    if (!m_impl->renderer || width <= 0 || height <= 0) return false;
    SDL_Texture* next =
        SDL_CreateTexture(m_impl->renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!next || SDL_SetRenderTarget(m_impl->renderer, next) != 0) {
        Log::Error(std::string("[Render] cannot resize a software surface: ") + SDL_GetError());
        if (next) SDL_DestroyTexture(next);
        return false;
    }
    if (m_impl->resized) SDL_DestroyTexture(m_impl->resized);
    m_impl->resized = next;
    m_width = width;
    m_height = height;
    return true;
}

std::array<std::uint8_t, 4> SoftwareRenderTarget::ReadPixel(int x, int y) const {
    SDL_Surface* s = m_impl->surface;
    if (!s || x < 0 || y < 0 || x >= m_width || y >= m_height) return {0, 0, 0, 0};
    if (m_impl->resized) {
        std::array<std::uint8_t, 4> p{};
        SDL_Rect one{x, y, 1, 1};
        SDL_RenderReadPixels(m_impl->renderer, &one, SDL_PIXELFORMAT_ABGR8888, p.data(), 4);
        return p;
    }
    const auto* row = static_cast<const std::uint8_t*>(s->pixels) + static_cast<size_t>(y) * static_cast<size_t>(s->pitch);
    const std::uint8_t* p = row + static_cast<size_t>(x) * 4;
    return {p[0], p[1], p[2], p[3]}; // ABGR8888 is R, G, B, A in memory order on little-endian machines
}

std::vector<std::uint8_t> SoftwareRenderTarget::ReadPixels() const {
    std::vector<std::uint8_t> out(static_cast<size_t>(m_width) * static_cast<size_t>(m_height) * 4);
    if (m_impl->renderer && !out.empty())
        SDL_RenderReadPixels(m_impl->renderer, nullptr, SDL_PIXELFORMAT_ABGR8888, out.data(), m_width * 4);
    return out;
}

bool SoftwareRenderTarget::SavePng(const std::string& path) const {
    if (!m_impl->surface) return false;
    SDL_Surface* s = m_impl->surface;
    SDL_Surface* copy = nullptr;
    if (m_impl->resized) {
        copy = SDL_CreateRGBSurfaceWithFormat(0, m_width, m_height, 32, SDL_PIXELFORMAT_ABGR8888);
        if (!copy) return false;
        SDL_RenderReadPixels(m_impl->renderer, nullptr, SDL_PIXELFORMAT_ABGR8888, copy->pixels, copy->pitch);
        s = copy;
    }
    bool ok = IMG_SavePNG(s, path.c_str()) == 0;
    if (copy) SDL_FreeSurface(copy);
    if (!ok) Log::Error("[Render] cannot write " + path + ": " + IMG_GetError());
    return ok;
}

} // namespace Velmora::Engine
