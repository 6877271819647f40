#include "Engine/Platform/UrlOpener.h"

#include <SDL.h>
#include <cctype>

#include "Engine/Log/Log.h"

namespace Velmora::Engine {
namespace {
struct OpenerState {
    bool headless = false;
    std::vector<std::string> recorded;
};
OpenerState& State() {
    static OpenerState s;
    return s;
}
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}
} // namespace

bool UrlOpener::IsAllowed(std::string_view url) {
    std::size_t hostStart = 0;
    if (StartsWithNoCase(url, "https://")) hostStart = 8;
    else if (StartsWithNoCase(url, "http://")) hostStart = 7;
    else return false;
    if (hostStart >= url.size() || url[hostStart] == '/') return false; // no host
    // Spaces and control characters have no place in a link and could confuse the helper that opens it.
    for (unsigned char c : url)
        if (c <= 32 || c == 127) return false;
    return true;
}

bool UrlOpener::Open(const std::string& url) {
    if (!IsAllowed(url)) {
        Log::Warning("[UrlOpener] refused to open '" + url + "': only http and https links are opened");
        return false;
    }
    if (State().headless) {
        State().recorded.push_back(url);
        return true;
    }
    if (SDL_OpenURL(url.c_str()) != 0) {
        Log::Warning("[UrlOpener] cannot open '" + url + "': " + SDL_GetError());
        return false;
    }
    return true;
}

void UrlOpener::SetHeadless(bool headless) { State().headless = headless; }
bool UrlOpener::IsHeadless() { return State().headless; }
const std::vector<std::string>& UrlOpener::Recorded() { return State().recorded; }
void UrlOpener::ClearRecorded() { State().recorded.clear(); }

std::string UrlOpener::UrlEncode(std::string_view text) {
    static const char* HEX = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size() * 3);
    for (unsigned char c : text) {
        if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '-' || c == '.' || c == '_' || c == '~') out += static_cast<char>(c);
        else if (c == ' ') out += '+';
        else {
            out += '%';
            out += HEX[c >> 4];
            out += HEX[c & 15];
        }
    }
    return out;
}

} // namespace Velmora::Engine
