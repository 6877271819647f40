#include "Engine/UI/FontAtlas.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <map>

#include "Engine/Backend/SdlRenderContext.h"
#include "Engine/Log/Log.h"
#include "Engine/UI/UiTextures.h"

namespace Velmora::Engine::UI {
namespace {
// One opened font per face file (regular, bold) with the pixel size it is currently set to.
struct SharedFonts {
    TTF_Font* font[2] = {nullptr, nullptr};
    int size[2] = {0, 0};
    ~SharedFonts() {
        // TTF may already be shut down at process exit; the fonts are released with it then.
        if (!TTF_WasInit()) return;
        for (TTF_Font* f : font)
            if (f) TTF_CloseFont(f);
    }
};
// Declared before the atlases so it is destroyed after them.
SharedFonts g_fonts;
std::map<std::pair<bool, int>, std::unique_ptr<FontAtlas>> g_atlases;
bool g_warned = false;
bool g_warnedSize = false;
} // namespace

FontAtlas* FontAtlas::Get(bool bold, int pixelSize) {
    pixelSize = pixelSize < 4 ? 4 : pixelSize > 400 ? 400 : pixelSize;
    auto key = std::make_pair(bold, pixelSize);
    auto it = g_atlases.find(key);
    if (it != g_atlases.end()) return it->second.get();
    if (!TTF_WasInit() && TTF_Init() != 0) {
        if (!g_warned) Log::Error(std::string("[UI] fonts unavailable: ") + TTF_GetError());
        g_warned = true;
        return nullptr;
    }
    TTF_Font*& font = g_fonts.font[bold];
    if (!font) {
        std::string file = FindFontFile(bold);
        font = file.empty() ? nullptr : TTF_OpenFont(file.c_str(), pixelSize);
        if (!font) {
            if (!g_warned)
                Log::Error("[UI] cannot open the DejaVu font" + (file.empty() ? std::string() : " " + file));
            g_warned = true;
            return nullptr;
        }
        g_fonts.size[bold] = pixelSize;
    }
    auto* atlas = new FontAtlas(bold, pixelSize);
    g_atlases[key].reset(atlas);
    return atlas;
}

FontAtlas::FontAtlas(bool bold, int pixelSize)
    : m_bold(bold), m_pixelSize(pixelSize), m_sourceId(UiTextures::NewSourceId()) {
    auto* f = static_cast<TTF_Font*>(SizedFont());
    m_ascent = TTF_FontAscent(f);
    m_descent = TTF_FontDescent(f);
    m_lineSkip = TTF_FontLineSkip(f);
    // Wide enough for a run of glyphs per shelf; height starts at one small power of two and doubles as
    // shelves are added (most faces hold a handful of glyphs). Powers of two keep the normalised uvs exact.
    if (pixelSize > 48) m_width = 512;
    m_height = INITIAL_HEIGHT;
    m_coverage.assign(static_cast<size_t>(m_width) * m_height, 0);
}

// The shared fonts outlive the atlases and are closed once, by their holder.
FontAtlas::~FontAtlas() = default;

void* FontAtlas::SizedFont() const {
    TTF_Font* font = g_fonts.font[m_bold];
    int& current = g_fonts.size[m_bold];
    if (current != m_pixelSize) {
        if (TTF_SetFontSize(font, m_pixelSize) == 0) {
            current = m_pixelSize;
        } else {
            // The font keeps an unknown size then; ask again next time.
            current = 0;
            if (!g_warnedSize) Log::Error(std::string("[UI] cannot set the font size: ") + TTF_GetError());
            g_warnedSize = true;
        }
    }
    return font;
}

int FontAtlas::Kerning(char32_t previous, char32_t codepoint) {
    if (!previous) return 0;
    const std::uint64_t key = (static_cast<std::uint64_t>(previous) << 32) | codepoint;
    auto it = m_kerning.find(key);
    if (it != m_kerning.end()) return it->second;
    const int value = TTF_GetFontKerningSizeGlyphs32(static_cast<TTF_Font*>(SizedFont()), previous, codepoint);
    m_kerning.emplace(key, value);
    return value;
}

void FontAtlas::Place(int w, int h, int& x, int& y) {
    if (m_shelfX + w + 1 > m_width) {
        m_shelfY += m_shelfH + 1;
        m_shelfX = 1;
        m_shelfH = 0;
    }
    while (m_shelfY + h + 1 > m_height && m_height < 4096) {
        // Grow downwards; the rows already placed keep their coordinates (uvs are recomputed from pixels).
        m_height *= 2;
        m_coverage.resize(static_cast<size_t>(m_width) * m_height, 0);
    }
    x = m_shelfX;
    y = m_shelfY;
    m_shelfX += w + 1;
    m_shelfH = std::max(m_shelfH, h);
}

const FontAtlas::Glyph& FontAtlas::GetGlyph(char32_t cp) {
    auto it = m_glyphs.find(cp);
    if (it != m_glyphs.end()) return it->second;
    Glyph g;
    auto* f = static_cast<TTF_Font*>(SizedFont());
    int minx = 0, maxx = 0, miny = 0, maxy = 0, adv = 0;
    if (TTF_GlyphMetrics32(f, cp, &minx, &maxx, &miny, &maxy, &adv) == 0) g.advance = adv;
    SDL_Surface* s = nullptr;
    if (cp > 32) s = TTF_RenderGlyph32_Blended(f, cp, SDL_Color{255, 255, 255, 255});
    if (s) {
        SDL_Surface* conv = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(s);
        s = conv;
    }
    if (s) {
        SDL_LockSurface(s);
        // Trim to the inked pixels so quads are tight around the glyph.
        int x0 = s->w, y0 = s->h, x1 = -1, y1 = -1;
        auto alphaAt = [&](int x, int y) {
            auto* row = static_cast<std::uint8_t*>(s->pixels) + y * s->pitch;
            std::uint32_t v = reinterpret_cast<std::uint32_t*>(row)[x];
            return static_cast<std::uint8_t>(v >> 24);
        };
        for (int y = 0; y < s->h; ++y)
            for (int x = 0; x < s->w; ++x)
                if (alphaAt(x, y)) {
                    x0 = std::min(x0, x);
                    x1 = std::max(x1, x);
                    y0 = std::min(y0, y);
                    y1 = std::max(y1, y);
                }
        if (x1 >= x0 && y1 >= y0) {
            int w = x1 - x0 + 1, h = y1 - y0 + 1;
            int ax, ay;
            // One transparent texel around each glyph: rasterisers that sample half a texel off then
            // lose padding, not the glyph's anti-aliased edge.
            Place(w + 2, h + 2, ax, ay);
            if (ay + h + 2 <= m_height) {
                for (int y = 0; y < h; ++y)
                    for (int x = 0; x < w; ++x)
                        m_coverage[static_cast<size_t>(ay + 1 + y) * m_width + ax + 1 + x] =
                            alphaAt(x0 + x, y0 + y);
                g.rendered = true;
                g.x = ax;
                g.y = ay;
                g.width = w + 2;
                g.height = h + 2;
                // The rendered surface starts at the pen with its top at the font's ascent.
                g.offsetX = x0 - 1;
                g.top = m_ascent - y0 + 1;
                ++m_version;
            }
        }
        SDL_UnlockSurface(s);
        SDL_FreeSurface(s);
    }
    return m_glyphs[cp] = g;
}

} // namespace Velmora::Engine::UI
