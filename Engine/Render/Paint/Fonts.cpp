/*
 * Turns text into alpha masks through SDL_ttf, caching opened faces and finished masks in one
 * shared static state. Render looks for a mask first; a miss with non-empty text asks Face for a
 * font, which starts SDL_ttf on first use and gets the file's path from Locate. Measure uses the
 * same faces but stores no result. Shutdown empties both caches and stops SDL_ttf, and a later
 * call starts it again.
 */
#include "Engine/Render/Paint/Fonts.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <tuple>

#include "Engine/Log/Log.h"
#include "Engine/Platform/AppInfo.h"

namespace Velmora::Engine {

namespace {

struct FontState {
    bool initialised = false;
    std::vector<std::string> folders; // override; empty = defaults
    std::map<std::pair<int, int>, TTF_Font*> faces;                            // (weight, size)
    std::map<std::tuple<std::string, int, int>, TextMask> masks;               // (text, size, weight)
    // Faces are closed at exit so leak checkers see a clean shutdown.
    ~FontState() {
        // Faces have to be closed before TTF_Quit. After Shutdown the map is empty and the flag is
        // false, so nothing is released twice.
        for (auto& [key, font] : faces) TTF_CloseFont(font);
        if (initialised) TTF_Quit();
    }
};

FontState& State() {
    static FontState state;
    return state;
}

// An override replaces the whole list, environment folder included. Otherwise order is priority,
// as Locate takes the first match: the environment folder wins over the system ones, and those
// over the user's home.
std::vector<std::string> SearchFolders() {
    if (!State().folders.empty()) return State().folders;
    std::vector<std::string> folders;
    if (const char* dir = std::getenv(AppInfo::EnvironmentVariable("FONT_DIR").c_str()); dir && *dir) folders.emplace_back(dir);
    folders.emplace_back("/usr/share/fonts/truetype/dejavu");
    folders.emplace_back("/usr/share/fonts/dejavu");
    folders.emplace_back("/usr/share/fonts/TTF");
    folders.emplace_back("/usr/local/share/fonts");
    if (const char* home = std::getenv("HOME"); home && *home) {
        folders.emplace_back(std::string(home) + "/.local/share/fonts");
        folders.emplace_back(std::string(home) + "/.fonts");
    }
    return folders;
}

// A face is opened at one fixed pixel size, so the size is part of the key. A failure throws
// before anything is stored, and the next call tries again.
TTF_Font* Face(int pixelSize, FontWeight weight) {
    FontState& state = State();
    if (!state.initialised) {
        if (TTF_Init() != 0) throw std::runtime_error(std::string("[Paint] SDL_ttf could not start: ") + TTF_GetError());
        state.initialised = true;
    }
    auto key = std::make_pair(static_cast<int>(weight), pixelSize);
    if (auto it = state.faces.find(key); it != state.faces.end()) return it->second;
    const std::string path = Fonts::Locate(weight);
    TTF_Font* font = TTF_OpenFont(path.c_str(), pixelSize);
    if (!font) throw std::runtime_error("[Paint] could not open font " + path + ": " + TTF_GetError());
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    state.faces[key] = font;
    return font;
}

} // namespace

std::string Fonts::FileName(FontWeight weight) {
    switch (weight) {
    case FontWeight::Regular: return "DejaVuSans.ttf";
    case FontWeight::Bold: return "DejaVuSans-Bold.ttf";
    case FontWeight::CondensedBold: return "DejaVuSansCondensed-Bold.ttf";
    }
    return "DejaVuSans.ttf";
}

void Fonts::SetSearchFolders(std::vector<std::string> folders) { State().folders = std::move(folders); }

std::string Fonts::Locate(FontWeight weight) {
    const std::string name = FileName(weight);
    std::string searched;
    for (const auto& folder : SearchFolders()) {
        // With an error code, a folder that can't be read counts as no match instead of throwing
        // and ending the search.
        std::error_code ec;
        std::filesystem::path candidate = std::filesystem::path(folder) / name;
        if (std::filesystem::is_regular_file(candidate, ec)) return candidate.string();
        searched += (searched.empty() ? "" : ", ") + folder;
    }
    const std::string message = "[Paint] font " + name + " not found (searched " + searched +
                                "); install fonts-dejavu-core or set VELMORA_FONT_DIR";
    Log::Error(message);
    throw std::runtime_error(message);
}

// The returned reference stays valid while other masks are added, because map nodes don't move,
// but Shutdown destroys the masks it refers to.
const TextMask& Fonts::Render(const std::string& text, int pixelSize, FontWeight weight) {
    FontState& state = State();
    auto key = std::make_tuple(text, pixelSize, static_cast<int>(weight));
    if (auto it = state.masks.find(key); it != state.masks.end()) return it->second;
    TextMask mask;
    if (!text.empty()) {
        TTF_Font* font = Face(pixelSize, weight);
        SDL_Surface* rendered = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
        // RGBA32 fixes the byte order in memory on every platform, which is why alpha can be read
        // at x * 4 + 3 below.
        SDL_Surface* surface = rendered ? SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
        if (rendered) SDL_FreeSurface(rendered);
        if (!surface) {
            Log::Error(std::string("[Paint] could not render text: ") + TTF_GetError());
            // The empty mask is cached too, so the same text is neither retried nor logged again
            // until Shutdown.
            return state.masks.emplace(key, TextMask{}).first->second;
        }
        mask.width = surface->w;
        mask.height = surface->h;
        mask.ascent = TTF_FontAscent(font);
        mask.alpha.resize(static_cast<std::size_t>(mask.width) * mask.height);
        // The ink box starts inside out so the first inked pixel sets all four edges. Right and
        // bottom are exclusive: ink in columns 3 to 7 gives 3 and 8.
        mask.inkLeft = mask.width; mask.inkTop = mask.height; mask.inkRight = 0; mask.inkBottom = 0;
        SDL_LockSurface(surface);
        for (int y = 0; y < mask.height; ++y) {
            // Rows are found by pitch, as SDL may pad them beyond width * 4 bytes.
            const auto* row = static_cast<const std::uint8_t*>(surface->pixels) + static_cast<std::ptrdiff_t>(y) * surface->pitch;
            for (int x = 0; x < mask.width; ++x) {
                std::uint8_t a = row[x * 4 + 3];
                mask.alpha[static_cast<std::size_t>(y) * mask.width + x] = a;
                if (a > 8) {
                    mask.inkLeft = std::min(mask.inkLeft, x); mask.inkRight = std::max(mask.inkRight, x + 1);
                    mask.inkTop = std::min(mask.inkTop, y); mask.inkBottom = std::max(mask.inkBottom, y + 1);
                }
            }
        }
        SDL_UnlockSurface(surface);
        SDL_FreeSurface(surface);
        if (!mask.HasInk()) mask.inkLeft = mask.inkTop = mask.inkRight = mask.inkBottom = 0;
    }
    return state.masks.emplace(key, std::move(mask)).first->second;
}

void Fonts::Measure(const std::string& text, int pixelSize, FontWeight weight, int& width, int& height) {
    TTF_Font* font = Face(pixelSize, weight);
    width = 0;
    height = TTF_FontHeight(font);
    // Empty text keeps a width of 0 and the font's line height.
    if (!text.empty()) TTF_SizeUTF8(font, text.c_str(), &width, &height);
}

void Fonts::Shutdown() {
    FontState& state = State();
    for (auto& [key, font] : state.faces) TTF_CloseFont(font);
    state.faces.clear();
    state.masks.clear();
    if (state.initialised) TTF_Quit();
    state.initialised = false;
}

} // namespace Velmora::Engine
