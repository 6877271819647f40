#pragma once
// Engine-internal: included only by Engine .cpp files.
#include <SDL.h>
#include <SDL_ttf.h>

#include <map>
#include <string>
#include <vector>

#include "Engine/Render/RenderContext.h"
#include "Engine/Render/SurfaceSnapshot.h"

namespace Velmora::Engine {

// RenderContext over an SDL_Renderer: the window's, drawn by the GPU, or SDL's software renderer where a
// window's surface cannot take our rasteriser (not 32 bits). A software renderer keeps a copy of its surface
// for a frame recorder; `surfaceFormat` names the pixel format of the surface a software renderer was made on
// (a window's or a target texture's it finds itself).
class SdlRenderContext : public RenderContext, public ISurfaceSnapshot {
public:
    explicit SdlRenderContext(SDL_Renderer* renderer, Uint32 surfaceFormat = SDL_PIXELFORMAT_ABGR8888);
    ~SdlRenderContext() override;
    int Width() const override;
    int Height() const override;
    void Clear(Color color) override;
    TextureId CreateTexture(int width, int height, const std::uint8_t* rgba) override;
    void UpdateTexture(TextureId id, const std::uint8_t* rgba) override;
    void DestroyTexture(TextureId id) override;
    void DrawTriangles(TextureId texture, const RenderVertex* vertices, int vertexCount, const int* indices,
                       int indexCount) override;
    void SetClip(std::optional<Rect> pixels) override;
    void DrawDebugText(const std::string& text, Vector2 position, int pixelSize, Color color) override;
    SDL_Renderer* Renderer() const { return m_renderer; }

    bool CanSnapshot() const override { return m_software; }
    std::uint64_t SaveSnapshot() override;
    bool RestoreSnapshot(std::uint64_t stamp) override;
    void DropSnapshot() override;
    std::uint64_t TextureChanges() const override { return m_textureChanges; }
    // Destroys every texture uploaded so far; the next draw uploads what it needs again.
    void ReleaseTextures();
    // SDL's software renderer maps textures wrongly on triangles much larger than this (an edge of about
    // a thousand pixels shows garbage in one half of a full-screen quad), so it gets them in pieces.
    static constexpr float SOFTWARE_TRIANGLE_EDGE = 256;

private:
    // Puts an empty triangle after each of the triangles from `first` on in the split list.
    void SeparateTriangles(size_t first);
    void DrawSubdivided(SDL_Texture* texture, const int* indices, int indexCount);
    // The pixel format of what the renderer draws into now.
    Uint32 OutputFormat() const;
    SDL_Renderer* m_renderer;
    bool m_software = false;
    std::vector<SDL_Vertex> m_split;
    std::map<TextureId, SDL_Texture*> m_textures;
    std::map<TextureId, std::pair<int, int>> m_sizes;
    std::map<int, TTF_Font*> m_fonts;
    TextureId m_next = 0;
    std::vector<SDL_Vertex> m_scratch;
    Uint32 m_surfaceFormat;
    std::uint64_t m_textureChanges = 0;
    // The kept copy of the surface (software only): a streaming texture of the output's size and format.
    SDL_Texture* m_snapshot = nullptr;
    int m_snapshotWidth = 0, m_snapshotHeight = 0;
    Uint32 m_snapshotFormat = 0;
    std::uint64_t m_snapshotStamp = 0, m_nextStamp = 0;
};

// Finds a DejaVu font file; empty when none is installed.
std::string FindFontFile(bool bold);
// The regular DejaVu font at `pixelSize` for diagnostic text, opened once into `fonts` (closed by its owner);
// null when none can be opened.
TTF_Font* DebugFont(std::map<int, TTF_Font*>& fonts, int pixelSize);

} // namespace Velmora::Engine
