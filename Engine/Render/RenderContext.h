#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "Engine/Math/Color.h"
#include "Engine/Math/Rect.h"
#include "Engine/Math/Vector.h"

namespace Velmora::Engine {

using TextureId = std::uint32_t; // 0 is "no texture"

// A vertex in target pixels (origin top left, y down), with a colour multiplied into the texture and uv.
struct RenderVertex {
    Vector2 position;
    Color color = Color::White();
    Vector2 uv;
};

// The drawing surface of one frame: the window's or the headless surface. Drawing systems receive it in the
// draw step; the platform types stay behind this interface.
class RenderContext {
public:
    RenderContext();
    virtual ~RenderContext() = default;
    RenderContext(const RenderContext&) = delete;
    RenderContext& operator=(const RenderContext&) = delete;
    // Unique for the process's lifetime (never reused, unlike an address), so caches of texture ids can tell a
    // new context from one that died at the same address.
    std::uint64_t Serial() const { return m_serial; }
    virtual int Width() const = 0;
    virtual int Height() const = 0;
    virtual void Clear(Color color) = 0;
    // RGBA8, row-major, top row first. Textures live until destroyed or the backend closes.
    virtual TextureId CreateTexture(int width, int height, const std::uint8_t* rgba) = 0;
    virtual void UpdateTexture(TextureId id, const std::uint8_t* rgba) = 0;
    virtual void DestroyTexture(TextureId id) = 0;
    // Triangles (three indices each) with alpha blending; texture 0 draws flat colour.
    virtual void DrawTriangles(TextureId texture, const RenderVertex* vertices, int vertexCount, const int* indices,
                               int indexCount) = 0;
    void FillRect(const Rect& pixels, Color color);
    // Clip rectangle in target pixels; nullopt removes it.
    virtual void SetClip(std::optional<Rect> pixels) = 0;
    // Plain text for diagnostics and the first frame (DejaVu Sans), top-left at `position`.
    virtual void DrawDebugText(const std::string& text, Vector2 position, int pixelSize, Color color) = 0;
    // Draws now whatever was asked so far: a context that gathers a frame's triangles to draw them together
    // does so here (the frame loop calls it at the end of every frame drawn). Others draw as asked.
    virtual void Flush() {}

protected:
    // A context that stands in front of another (a recorder) shares its serial, so texture caches keyed by the
    // serial hold for both.
    struct SharedSerial {
        std::uint64_t serial;
    };
    explicit RenderContext(SharedSerial s) : m_serial(s.serial) {}
    // A context that has let go of all its textures takes a new serial, so whatever kept an id on it
    // uploads again.
    void Renew();

private:
    std::uint64_t m_serial;
};

} // namespace Velmora::Engine
