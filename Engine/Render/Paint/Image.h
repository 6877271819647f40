#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "Engine/Math/Color.h"

namespace Velmora::Engine {

// One RGBA8 pixel, straight (not premultiplied) alpha.
struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
    constexpr bool operator==(const Pixel&) const = default;
};

// A CPU-side RGBA8 picture: rows top to bottom, straight alpha. This is what procedural art produces and
// what the renderer uploads as a texture. A default image is empty (0 × 0).
class Image {
public:
    Image() = default;
    Image(int width, int height, Pixel fill = {});

    int Width() const { return m_Width; }
    int Height() const { return m_Height; }
    bool Empty() const { return m_Width <= 0 || m_Height <= 0; }

    // Row-major pixels, Width() × Height() entries.
    const std::vector<Pixel>& Pixels() const { return m_Pixels; }
    std::vector<Pixel>& Pixels() { return m_Pixels; }
    const std::uint8_t* Bytes() const { return reinterpret_cast<const std::uint8_t*>(m_Pixels.data()); }

    // Out-of-range reads give a transparent pixel; out-of-range writes are ignored.
    Pixel At(int x, int y) const;
    void Set(int x, int y, Pixel p);
    Color ColorAt(int x, int y) const;

    void Fill(Pixel p);
    // A copy of the rectangle (clipped to the image).
    Image Crop(int x, int y, int width, int height) const;

    // PNG through SDL2_image. Save returns false (and logs "[Paint] ...") on failure; Load returns an
    // empty image on failure.
    bool SavePng(const std::string& path) const;
    static Image LoadPng(const std::string& path);

private:
    int m_Width = 0;
    int m_Height = 0;
    std::vector<Pixel> m_Pixels;
};

} // namespace Velmora::Engine
