#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace Velmora::Engine {

enum class FontWeight { Regular, Bold, CondensedBold };

// Coverage of a rendered line of text: one alpha byte per pixel, the line box as SDL_ttf lays it out
// (ascent at the top), with the bounds of the pixels that carry ink.
struct TextMask {
    int width = 0, height = 0;
    int ascent = 0;                                 // baseline row from the top
    int inkLeft = 0, inkTop = 0, inkRight = 0, inkBottom = 0; // half-open ink box; empty when no ink
    std::vector<std::uint8_t> alpha;
    bool HasInk() const { return inkRight > inkLeft && inkBottom > inkTop; }
};

// The one font family of the program (DejaVu Sans), located on disk and opened through SDL2_ttf at
// a pixel size. Opened faces and rendered masks are cached for the life of the process; all calls
// come from the main thread.
class Fonts {
public:
    // Full path of the face's file. Looks in VELMORA_FONT_DIR, then the usual Debian and XDG font
    // folders. Throws std::runtime_error naming the file and the folders searched when none has it.
    static std::string Locate(FontWeight weight);
    static std::string FileName(FontWeight weight);
    // Replaces the folders searched (an empty list restores the defaults). Faces already open stay open.
    static void SetSearchFolders(std::vector<std::string> folders);

    // Coverage of `text` (UTF-8) at `pixelSize`. Throws std::runtime_error when the font cannot be
    // found or opened (a set-up error); an empty text, or one SDL_ttf cannot render (invalid UTF-8),
    // gives an empty mask, the latter with an error log line.
    static const TextMask& Render(const std::string& text, int pixelSize, FontWeight weight);
    // Advance width and line height without rendering.
    static void Measure(const std::string& text, int pixelSize, FontWeight weight, int& width, int& height);

    // Closes every face (tests; the program never needs to).
    static void Shutdown();
};

} // namespace Velmora::Engine
