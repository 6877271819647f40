/*
 * Draws textured triangles, debug text and saved frames through an SDL_Renderer. Callers hold
 * texture ids, which map here to SDL textures and their sizes; uploads, updates and removals raise
 * one change counter. Vertices are converted into a scratch list and go straight to SDL, except
 * textured ones on the software renderer, which are first cut into small triangles. On that
 * renderer the output can also be saved and put back by stamp. The renderer has to outlive this
 * object, whose destructor still destroys textures made from it.
 */
#include "Engine/Backend/SdlRenderContext.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "Engine/Log/Log.h"

namespace Velmora::Engine {

// Indexing the map adds a null entry for a new size, and a failed open erases it again, so the map
// keeps only open fonts and its owner can close every entry. The erase also ends the reference
// `font`, hence the fresh lookup before returning. A size that failed is tried again on the next
// call.
TTF_Font* DebugFont(std::map<int, TTF_Font*>& fonts, int pixelSize) {
    TTF_Font*& font = fonts[pixelSize];
    if (!font) {
        const std::string file = FindFontFile(false);
        if (file.empty() || !(font = TTF_OpenFont(file.c_str(), pixelSize))) fonts.erase(pixelSize);
    }
    auto it = fonts.find(pixelSize);
    return it == fonts.end() ? nullptr : it->second;
}

std::string FindFontFile(bool bold) {
    const char* name = bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf";
    for (const char* dir : {"/usr/share/fonts/truetype/dejavu/", "/usr/share/fonts/dejavu/", "/usr/local/share/fonts/"}) {
        std::string p = std::string(dir) + name;
        if (std::filesystem::exists(p)) return p;
    }
    return {};
}

SdlRenderContext::SdlRenderContext(SDL_Renderer* renderer, Uint32 surfaceFormat)
    : m_renderer(renderer), m_surfaceFormat(surfaceFormat) {
    SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_BLEND);
    SDL_RendererInfo info;
    // A failed query counts as not software: triangles then go to SDL whole and no snapshots are
    // offered.
    m_software = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

SdlRenderContext::~SdlRenderContext() {
    if (m_snapshot) SDL_DestroyTexture(m_snapshot);
    for (auto& [id, t] : m_textures) SDL_DestroyTexture(t);
    for (auto& [size, f] : m_fonts) TTF_CloseFont(f);
}

// The id counter is not reset, so an id from before the release finds nothing instead of naming a
// newer texture.
void SdlRenderContext::ReleaseTextures() {
    for (auto& [id, t] : m_textures) SDL_DestroyTexture(t);
    m_textures.clear();
    m_sizes.clear();
    ++m_textureChanges;
    DropSnapshot();
    Renew();
}

// With a render target set, SDL reports the target's size here, not the window's. A failed query
// leaves 0.
int SdlRenderContext::Width() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(m_renderer, &w, &h);
    return w;
}
int SdlRenderContext::Height() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(m_renderer, &w, &h);
    return h;
}

void SdlRenderContext::Clear(Color c) {
    SDL_SetRenderDrawColor(m_renderer, c.R8(), c.G8(), c.B8(), c.A8());
    SDL_RenderClear(m_renderer);
}

// Returns 0 on failure; real ids start at 1, because DrawTriangles takes 0 as "no texture". With
// null `rgba` the texture exists but its pixels are not set until UpdateTexture.
TextureId SdlRenderContext::CreateTexture(int width, int height, const std::uint8_t* rgba) {
    SDL_Texture* t = SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, width, height);
    if (!t) {
        Log::Error(std::string("[Render] cannot create texture: ") + SDL_GetError());
        return 0;
    }
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    // Filtered sampling: sprites are drawn scaled (the design is fitted to the window) and turned, and
    // painted art with transparent margins then keeps its soft edges instead of stair-stepping. SDL's
    // software triangles always take the nearest texel whatever the mode, while its scaled copies follow
    // the mode: there it is nearest, so a rectangle copied shows what its triangles would.
    SDL_SetTextureScaleMode(t, m_software ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    // The pitch is in bytes, four to a pixel with no padding: 64 pixels wide gives 256.
    if (rgba) SDL_UpdateTexture(t, nullptr, rgba, width * 4);
    TextureId id = ++m_next;
    ++m_textureChanges;
    m_textures[id] = t;
    m_sizes[id] = {width, height};
    return id;
}

// Replaces the whole picture at the size given on creation, so `rgba` must hold width * height * 4
// bytes: 8192 for a 64x32 texture. An unknown id or null data changes nothing, not even the
// counter.
void SdlRenderContext::UpdateTexture(TextureId id, const std::uint8_t* rgba) {
    auto it = m_textures.find(id);
    if (it == m_textures.end() || !rgba) return;
    ++m_textureChanges;
    SDL_UpdateTexture(it->second, nullptr, rgba, m_sizes[id].first * 4);
}

void SdlRenderContext::DestroyTexture(TextureId id) {
    auto it = m_textures.find(id);
    if (it == m_textures.end()) return;
    ++m_textureChanges;
    SDL_DestroyTexture(it->second);
    m_textures.erase(it);
    m_sizes.erase(id);
}

// An id that is 0 or unknown draws with the vertex colours alone. Such draws skip the subdivision
// even in software, since it exists for the texture mapping. The scratch list keeps its memory
// between calls.
void SdlRenderContext::DrawTriangles(TextureId texture, const RenderVertex* v, int n, const int* idx, int ni) {
    m_scratch.resize(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        auto& s = m_scratch[static_cast<size_t>(i)];
        s.position = {v[i].position.x, v[i].position.y};
        s.color = {v[i].color.R8(), v[i].color.G8(), v[i].color.B8(), v[i].color.A8()};
        s.tex_coord = {v[i].uv.x, v[i].uv.y};
    }
    SDL_Texture* t = nullptr;
    if (texture) {
        auto it = m_textures.find(texture);
        if (it != m_textures.end()) t = it->second;
    }
    if (t && m_software) {
        DrawSubdivided(t, idx, ni);
        return;
    }
    SDL_RenderGeometry(m_renderer, t, m_scratch.data(), n, idx, ni);
}

namespace {
// Colour sums are made in int, so two channels of 255 do not wrap, and halves round up: 10 and 13
// give 12. The result is the same with a and b swapped, so triangles sharing an edge split it at
// the same point and leave no gap.
SDL_Vertex Midpoint(const SDL_Vertex& a, const SDL_Vertex& b) {
    auto mid = [](Uint8 x, Uint8 y) { return static_cast<Uint8>((x + y + 1) / 2); };
    return {{(a.position.x + b.position.x) / 2, (a.position.y + b.position.y) / 2},
            {mid(a.color.r, b.color.r), mid(a.color.g, b.color.g), mid(a.color.b, b.color.b), mid(a.color.a, b.color.a)},
            {(a.tex_coord.x + b.tex_coord.x) / 2, (a.tex_coord.y + b.tex_coord.y) / 2}};
}

// An edge is measured by the larger of its horizontal and vertical spans, not its true length:
// from (0,0) to (300,400) it counts as 400.
float LongestEdge(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c) {
    auto len = [](const SDL_Vertex& p, const SDL_Vertex& q) {
        return std::max(std::fabs(p.position.x - q.position.x), std::fabs(p.position.y - q.position.y));
    };
    return std::max({len(a, b), len(b, c), len(c, a)});
}

// Cuts at the edge midpoints into three corner triangles and a middle one, all keeping the winding
// of the original. Each level halves the edges: 1000 becomes 500, then 250, which fits under 256
// and gives 16 pieces. `depth` bounds the recursion; starting from 6 it allows at most 4096 pieces
// and brings edges of up to 16384 pixels within the limit.
void Split(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, int depth, std::vector<SDL_Vertex>& out) {
    if (depth == 0 || LongestEdge(a, b, c) <= SdlRenderContext::SOFTWARE_TRIANGLE_EDGE) {
        out.insert(out.end(), {a, b, c});
        return;
    }
    SDL_Vertex ab = Midpoint(a, b), bc = Midpoint(b, c), ca = Midpoint(c, a);
    Split(a, ab, ca, depth - 1, out);
    Split(ab, b, bc, depth - 1, out);
    Split(ca, bc, c, depth - 1, out);
    Split(ab, bc, ca, depth - 1, out);
}
} // namespace

namespace {
// Whether a triangle with an edge along an axis of the screen takes its texture across that edge the
// other way (turned a quarter): such an edge runs along v where it runs along x, or along u where along y.
bool Quartered(const SDL_Vertex* v, size_t n) {
    // An edge from (0,0) to (100,0) whose v goes from 0 to 1 is quartered; one whose u changes
    // while v stays is upright. The comparisons are exact, so slanted edges and edges of no length
    // match neither case.
    for (size_t t = 0; t + 2 < n; t += 3)
        for (int e = 0; e < 3; ++e) {
            const SDL_Vertex& p = v[t + static_cast<size_t>(e)];
            const SDL_Vertex& q = v[t + static_cast<size_t>((e + 1) % 3)];
            const bool alongX = p.position.y == q.position.y && p.position.x != q.position.x;
            const bool alongY = p.position.x == q.position.x && p.position.y != q.position.y;
            if (alongX && p.tex_coord.y != q.tex_coord.y) return true;
            if (alongY && p.tex_coord.x != q.tex_coord.x) return true;
        }
    return false;
}
} // namespace

// The pieces are copied out first because the list is rebuilt over the same place. Repeating one
// corner three times gives a triangle that covers no pixels. The vertex count doubles: 12 become
// 24.
void SdlRenderContext::SeparateTriangles(size_t first) {
    std::vector<SDL_Vertex> pieces(m_split.begin() + static_cast<std::ptrdiff_t>(first), m_split.end());
    m_split.resize(first);
    for (size_t t = 0; t + 2 < pieces.size(); t += 3) {
        m_split.insert(m_split.end(), {pieces[t], pieces[t + 1], pieces[t + 2]});
        m_split.insert(m_split.end(), {pieces[t], pieces[t], pieces[t]});
    }
}

// Without indices the scratch vertices are taken in order. One or two left over at the end are
// ignored.
void SdlRenderContext::DrawSubdivided(SDL_Texture* t, const int* idx, int ni) {
    m_split.clear();
    auto vertex = [&](int k) -> const SDL_Vertex& { return m_scratch[static_cast<size_t>(idx ? idx[k] : k)]; };
    int count = idx ? ni : static_cast<int>(m_scratch.size());
    for (int k = 0; k + 2 < count; k += 3) {
        // Marks where this triangle's pieces start, so that only they are tested and separated;
        // upright ones before it can still be copied as rectangles.
        const size_t first = m_split.size();
        Split(vertex(k), vertex(k + 1), vertex(k + 2), 6, m_split);
        // SDL's software renderer copies two triangles that make an upright rectangle as a rectangle, and
        // reads their texture as upright too: a picture turned a quarter (a rotated hand) would come out
        // mirrored. A triangle of no area between the pieces of such a picture keeps them triangles.
        if (Quartered(m_split.data() + first, m_split.size() - first)) SeparateTriangles(first);
    }
    // The pieces are written out in full, three vertices each, so everything goes in one call
    // without indices.
    SDL_RenderGeometry(m_renderer, t, m_split.data(), static_cast<int>(m_split.size()), nullptr, 0);
}

Uint32 SdlRenderContext::OutputFormat() const {
    Uint32 format = 0;
    if (SDL_Texture* target = SDL_GetRenderTarget(m_renderer)) SDL_QueryTexture(target, &format, nullptr, nullptr, nullptr);
    else if (SDL_Window* window = SDL_RenderGetWindow(m_renderer)) format = SDL_GetWindowPixelFormat(window);
    else format = m_surfaceFormat;
    return format == SDL_PIXELFORMAT_UNKNOWN ? m_surfaceFormat : format;
}

// The copy is read back in the output's own format (a plain copy of rows) into a streaming texture, and put
// back by an unscaled, unblended copy of that texture: both keep every byte as it was.
std::uint64_t SdlRenderContext::SaveSnapshot() {
    // A stamp of 0 means that no copy was kept.
    if (!m_software) return 0;
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(m_renderer, &w, &h) != 0 || w <= 0 || h <= 0) return 0;
    const Uint32 format = OutputFormat();
    // The texture is reused from frame to frame and made anew only when the output's size or
    // format has changed.
    if (!m_snapshot || m_snapshotWidth != w || m_snapshotHeight != h || m_snapshotFormat != format) {
        DropSnapshot();
        m_snapshot = SDL_CreateTexture(m_renderer, format, SDL_TEXTUREACCESS_STREAMING, w, h);
        if (!m_snapshot) {
            Log::Warning(std::string("[Render] cannot keep a copy of the frame: ") + SDL_GetError());
            return 0;
        }
        SDL_SetTextureBlendMode(m_snapshot, SDL_BLENDMODE_NONE);
        m_snapshotWidth = w;
        m_snapshotHeight = h;
        m_snapshotFormat = format;
    }
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(m_snapshot, nullptr, &pixels, &pitch) != 0) return 0;
    const bool read = SDL_RenderReadPixels(m_renderer, nullptr, format, pixels, pitch) == 0;
    SDL_UnlockTexture(m_snapshot);
    // Stamps only grow, so just the latest copy can be restored: after saves 1 and 2, asking for 1
    // fails. A failed read may have overwritten part of the old copy, so its stamp is withdrawn
    // too.
    m_snapshotStamp = read ? ++m_nextStamp : 0;
    return m_snapshotStamp;
}

bool SdlRenderContext::RestoreSnapshot(std::uint64_t stamp) {
    if (!m_snapshot || stamp == 0 || stamp != m_snapshotStamp) return false;
    int w = 0, h = 0;
    // The copy covers the whole output, so a changed size would stretch it and a changed format
    // would convert it. Either one retires the stamp.
    if (SDL_GetRendererOutputSize(m_renderer, &w, &h) != 0 || w != m_snapshotWidth || h != m_snapshotHeight ||
        OutputFormat() != m_snapshotFormat) {
        m_snapshotStamp = 0;
        return false;
    }
    // A clip left from drawing would cut the copy. It is not put back, so the caller sets its own
    // again.
    SDL_RenderSetClipRect(m_renderer, nullptr);
    return SDL_RenderCopy(m_renderer, m_snapshot, nullptr, nullptr) == 0;
}

// The stamp counter keeps running, so stamps given out before the drop cannot match a later copy.
void SdlRenderContext::DropSnapshot() {
    if (m_snapshot) SDL_DestroyTexture(m_snapshot);
    m_snapshot = nullptr;
    m_snapshotStamp = 0;
    m_snapshotWidth = m_snapshotHeight = 0;
}

void SdlRenderContext::SetClip(std::optional<Rect> r) {
    if (!r) {
        SDL_RenderSetClipRect(m_renderer, nullptr);
        return;
    }
    // Fractions are cut off, not rounded: a width of 10.7 clips to 10.
    SDL_Rect c{static_cast<int>(r->x), static_cast<int>(r->y), static_cast<int>(r->width), static_cast<int>(r->height)};
    SDL_RenderSetClipRect(m_renderer, &c);
}

// `position` is the text's top left corner in pixels from the top. The text is rendered and
// uploaded anew on each call, and its texture never enters the id map or the change counter.
void SdlRenderContext::DrawDebugText(const std::string& text, Vector2 position, int pixelSize, Color color) {
    if (text.empty()) return;
    TTF_Font* font = DebugFont(m_fonts, pixelSize);
    if (!font) return;
    SDL_Color c{color.R8(), color.G8(), color.B8(), color.A8()};
    SDL_Surface* s = TTF_RenderUTF8_Blended(font, text.c_str(), c);
    if (!s) return;
    SDL_Texture* t = SDL_CreateTextureFromSurface(m_renderer, s);
    SDL_Rect dst{static_cast<int>(position.x), static_cast<int>(position.y), s->w, s->h};
    SDL_RenderCopy(m_renderer, t, nullptr, &dst);
    SDL_DestroyTexture(t);
    SDL_FreeSurface(s);
}

} // namespace Velmora::Engine
