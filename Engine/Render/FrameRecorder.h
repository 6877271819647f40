#pragma once
#include <string>
#include <vector>

#include "Engine/Render/RenderContext.h"

namespace Velmora::Engine {

// Stands in front of a frame's real surface: textures are made and updated on the surface at once, while the
// drawing (clear, triangles, clips, text) is recorded. The recording is then compared with the last one
// replayed, so a frame that would look exactly like the one on screen is neither rasterised nor presented.
class FrameRecorder : public RenderContext {
public:
    explicit FrameRecorder(RenderContext& target);

    RenderContext& Target() const { return m_target; }

    // Starts a new recording.
    void Begin();
    // Whether the recording differs from the last one replayed, or a texture changed while recording.
    bool Changed() const;
    // Draws the recording on the surface; it becomes the one later recordings are compared with.
    void Replay();

    int Width() const override { return m_target.Width(); }
    int Height() const override { return m_target.Height(); }
    void Clear(Color color) override;
    TextureId CreateTexture(int width, int height, const std::uint8_t* rgba) override;
    void UpdateTexture(TextureId id, const std::uint8_t* rgba) override;
    void DestroyTexture(TextureId id) override;
    void DrawTriangles(TextureId texture, const RenderVertex* vertices, int vertexCount, const int* indices,
                       int indexCount) override;
    void SetClip(std::optional<Rect> pixels) override;
    void DrawDebugText(const std::string& text, Vector2 position, int pixelSize, Color color) override;

private:
    enum class Kind { Clear, Triangles, Clip, NoClip, Text };
    struct Command {
        Kind kind = Kind::Clear;
        TextureId texture = 0;
        Color color;
        Rect rect;       // clip rectangle; text: position in x, y
        int first = 0;   // first vertex (text: first character)
        int count = 0;   // vertices (text: characters)
        int firstIndex = 0;
        int indexCount = 0;
        int pixelSize = 0;
        bool operator==(const Command&) const = default;
    };
    struct Recording {
        std::vector<Command> commands;
        std::vector<RenderVertex> vertices;
        std::vector<int> indices;
        std::string text;
        int width = 0, height = 0;
        void Clear();
        bool operator==(const Recording& other) const;
    };

    RenderContext& m_target;
    Recording m_current, m_shown;
    bool m_hasShown = false;
    bool m_texturesTouched = false;
};

} // namespace Velmora::Engine
