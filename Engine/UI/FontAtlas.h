#pragma once
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace Velmora::Engine::UI {

// Glyphs of one font face (DejaVu Sans, regular or bold) at one pixel size, rendered on first use into a
// shared atlas of one coverage byte per pixel. The texture is white with that coverage in alpha; it is
// expanded only when uploaded (UiTextures::ResolveCoverage) and follows the atlas version. Atlases are kept
// for the process. All atlases of a face share one opened font whose size is switched to the atlas's own
// before each font call (a switch also drops the font's glyph cache, which the atlas makes redundant).
class FontAtlas {
public:
    struct Glyph {
        bool rendered = false; // has pixels in the atlas
        int x = 0, y = 0, width = 0, height = 0; // atlas rect
        int offsetX = 0;                        // left of the bitmap from the pen position
        int top = 0;                            // top of the bitmap above the baseline
        int advance = 0;
    };
    // The atlas for a face and pixel size; null when the font cannot be opened (logged once).
    static FontAtlas* Get(bool bold, int pixelSize);
    ~FontAtlas();

    const Glyph& GetGlyph(char32_t codepoint);
    int PixelSize() const { return m_pixelSize; }
    bool Bold() const { return m_bold; }
    int Ascent() const { return m_ascent; }
    int Descent() const { return m_descent; } // negative
    int LineSkip() const { return m_lineSkip; }
    int Kerning(char32_t previous, char32_t codepoint);

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    // Row-major, Width() * Height() bytes.
    const std::vector<std::uint8_t>& Coverage() const { return m_coverage; }
    std::uint64_t SourceId() const { return m_sourceId; }
    std::uint64_t Version() const { return m_version; }

private:
    FontAtlas(bool bold, int pixelSize);
    void Place(int w, int h, int& x, int& y);
    // The face's shared font set to this atlas's pixel size.
    void* SizedFont() const;

    bool m_bold;
    int m_pixelSize, m_ascent = 0, m_descent = 0, m_lineSkip = 0;
    static constexpr int INITIAL_HEIGHT = 32;
    int m_width = 256, m_height = INITIAL_HEIGHT;
    int m_shelfX = 1, m_shelfY = 1, m_shelfH = 0;
    std::vector<std::uint8_t> m_coverage;
    std::unordered_map<char32_t, Glyph> m_glyphs;
    // (previous << 32 | codepoint) -> kerning; layouts ask for every pair on every pass.
    std::unordered_map<std::uint64_t, int> m_kerning;
    std::uint64_t m_sourceId, m_version = 1;
};

} // namespace Velmora::Engine::UI
