#pragma once
#include <cstdint>

#include "Engine/Render/RenderContext.h"

namespace Velmora::Engine::UI {

// Textures made from UI pixel sources (sprites, glyph atlases), per render context. A source is known by
// a process-unique id and a version; a new version re-uploads, a new size re-creates. Switching to another
// render context drops the cache (the textures belonged to the old one).
class UiTextures {
public:
    static std::uint64_t NewSourceId();
    static TextureId Resolve(RenderContext& ctx, std::uint64_t sourceId, int width, int height, std::uint64_t version,
                             const std::uint8_t* rgba);
    // As Resolve, for a source kept as one coverage byte per pixel: the texture is white with the coverage
    // in alpha. The RGBA form exists only while an upload happens (in a scratch buffer reused across calls).
    static TextureId ResolveCoverage(RenderContext& ctx, std::uint64_t sourceId, int width, int height,
                                     std::uint64_t version, const std::uint8_t* coverage);
    // The texture of a source already uploaded at this size and version on `ctx`, else 0 (then Resolve).
    static TextureId Current(RenderContext& ctx, std::uint64_t sourceId, int width, int height, std::uint64_t version);
    // The source is gone: its texture is destroyed at the next resolve on the same context.
    static void Release(std::uint64_t sourceId);
    // The context is about to be destroyed; forget every texture made on it.
    static void ForgetContext(RenderContext* ctx);
};

} // namespace Velmora::Engine::UI
