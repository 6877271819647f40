/*
 * Holds a picture as one row-major pixel vector whose size is fixed by the constructor, and moves
 * it to and from PNG through SDL surfaces. Single-pixel access goes through bounds-checked calls,
 * which cropping relies on for areas outside the picture. Loading and saving report failure
 * through the log and the return value, not by exceptions of their own.
 */
#include "Engine/Render/Paint/Image.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>

#include "Engine/Log/Log.h"

namespace Velmora::Engine {

static_assert(sizeof(Pixel) == 4, "Pixel must be tightly packed RGBA8");

// Negative sizes become 0. The pixel count reads m_Width and m_Height, so both must stay declared
// before m_Pixels.
Image::Image(int width, int height, Pixel fill)
    : m_Width(std::max(0, width)), m_Height(std::max(0, height)),
      m_Pixels(static_cast<std::size_t>(m_Width) * static_cast<std::size_t>(m_Height), fill) {}

Pixel Image::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= m_Width || y >= m_Height) return {};
    return m_Pixels[static_cast<std::size_t>(y) * m_Width + x];
}

void Image::Set(int x, int y, Pixel p) {
    if (x < 0 || y < 0 || x >= m_Width || y >= m_Height) return;
    m_Pixels[static_cast<std::size_t>(y) * m_Width + x] = p;
}

Color Image::ColorAt(int x, int y) const {
    Pixel p = At(x, y);
    return Color::RGBA8(p.r, p.g, p.b, p.a);
}

void Image::Fill(Pixel p) { std::fill(m_Pixels.begin(), m_Pixels.end(), p); }

// The result keeps the requested size; parts outside the source come out transparent because At
// returns a zero pixel there.
Image Image::Crop(int x, int y, int width, int height) const {
    Image out(width, height);
    for (int j = 0; j < out.Height(); ++j)
        for (int i = 0; i < out.Width(); ++i) out.Set(i, j, At(x + i, y + j));
    return out;
}

bool Image::SavePng(const std::string& path) const {
    if (Empty()) {
        Log::Error("[Paint] cannot save an empty image to " + path);
        return false;
    }
    // The surface borrows m_Pixels without copying, so the vector must outlive it; SDL_FreeSurface
    // leaves such borrowed memory alone.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<Pixel*>(m_Pixels.data()), m_Width, m_Height, 32, m_Width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        Log::Error(std::string("[Paint] could not wrap image for saving: ") + SDL_GetError());
        return false;
    }
    const bool ok = IMG_SavePNG(surface, path.c_str()) == 0;
    if (!ok) Log::Error("[Paint] could not save PNG " + path + ": " + IMG_GetError());
    SDL_FreeSurface(surface);
    return ok;
}

Image Image::LoadPng(const std::string& path) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) {
        Log::Error("[Paint] could not load PNG " + path + ": " + IMG_GetError());
        return {};
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) {
        Log::Error(std::string("[Paint] could not convert PNG ") + path + ": " + SDL_GetError());
        return {};
    }
    Image out(rgba->w, rgba->h);
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y) {
        // Rows are copied one by one because SDL may pad them: pitch can exceed w * 4.
        const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch;
        std::copy(row, row + rgba->w * 4, reinterpret_cast<std::uint8_t*>(&out.m_Pixels[static_cast<std::size_t>(y) * rgba->w]));
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return out;
}

} // namespace Velmora::Engine
