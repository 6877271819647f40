#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Render/RenderContext.h"

namespace Velmora::Engine {

class ISurfaceSnapshot;

// Stands in front of a frame's real surface: textures are made and updated on the surface at once, while the
// drawing (clear, triangles, clips, text) is recorded. The recording is then compared with the last one
// replayed, so a frame that would look exactly like the one on screen is neither rasterised nor presented.
//
// On a surface that keeps copies cheaply (ISurfaceSnapshot), a replay also keeps the picture as it stood
// just before the first command that differed from the last frame, when what lies below is worth keeping.
// A later frame that draws that same beginning puts the copy back and replays only what follows, so a card
// flying over a still table, or a label changing over a still screen, redraws only what lies above the
// change. The picture is always the one a full replay draws: a changed size, a texture made, updated or
// destroyed under the kept part, or any other difference in it, draws the frame whole.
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

    // What the last replay drew: its commands, and how many of them the kept copy stood in for.
    int LastReplayCommands() const { return m_lastCommands; }
    int LastReplayRestored() const { return m_lastRestored; }
    // How many commands the kept copy covers (0: none kept).
    int KeptCommands() const { return m_snap.stamp ? m_snap.commands : 0; }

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
    // The kept copy of the surface: the picture after the first `commands` commands of the frame shown.
    struct Kept {
        std::uint64_t stamp = 0; // the surface's stamp of the copy; 0: none
        int commands = 0;
        int width = 0, height = 0;
        std::optional<Rect> clip;           // the clip those commands left set
        std::vector<TextureId> textures;    // sorted: the textures they draw with
    };

    static int FirstDifference(const Recording& a, const Recording& b);
    static bool SameCommand(const Recording& a, const Recording& b, int i);
    // Roughly what drawing commands [from, to) costs, in pixels written.
    double DrawCost(const Recording& r, int from, int to) const;
    void Play(const Recording& r, const Command& c);
    void Keep(const Recording& r, int commands);
    // A texture is about to change (or just did) on the surface.
    void TextureTouched(TextureId id);

    RenderContext& m_target;
    ISurfaceSnapshot* m_snapshots = nullptr; // the target, when it keeps copies cheaply
    Recording m_current, m_shown;
    bool m_hasShown = false;
    bool m_texturesTouched = false;
    Kept m_snap;
    std::uint64_t m_textureChangesSeen = 0; // the surface's count of texture changes as this recorder last saw it
    int m_lastCommands = 0, m_lastRestored = 0;
};

} // namespace Velmora::Engine
