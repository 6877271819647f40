/*
 * Checks a link, then records it in a headless run or hands it to SDL, telling the caller by
 * return value. The order in Open matters: a refused link ends there without raising Unopened, and
 * a headless run returns before any search for a browser, so it behaves the same on a machine that
 * has none. The headless flag and the recorded links sit in one function-local state shared by all
 * callers.
 */
#include "Engine/Platform/UrlOpener.h"

#include <SDL.h>
#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>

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

std::string UrlOpener::RefusalReason(std::string_view url) {
    std::size_t hostStart = 0;
    // hostStart is the length of the scheme and stays 0 for mail links, which switches off the
    // host check further down.
    if (StartsWithNoCase(url, "https://")) hostStart = 8;
    else if (StartsWithNoCase(url, "http://")) hostStart = 7;
    else if (StartsWithNoCase(url, "mailto:")) {
        // A mail link names one address (local part, '@', domain) before any "?subject=..." query.
        std::string_view address = url.substr(7, url.find('?') == std::string_view::npos ? std::string_view::npos
                                                                                           : url.find('?') - 7);
        // In "mailto:a@b?subject=x" the '?' is at 10, so the address is the 3 characters after the
        // 7 of the scheme, and the '@' is at 1.
        std::size_t at = address.find('@');
        // The '@' may be neither first nor last, and a second '@' or a separator would bring in
        // another recipient.
        if (at == std::string_view::npos || at == 0 || at + 1 >= address.size() ||
            address.find_first_of("@,;/", at + 1) != std::string_view::npos || address.find(',') != std::string_view::npos)
            return "the mail link has no single address";
    } else return "only http, https and mailto links are opened";
    if (hostStart != 0 && (hostStart >= url.size() || url[hostStart] == '/')) return "the link has no host";
    // Spaces and control characters have no place in a link and could confuse the helper that opens it.
    for (unsigned char c : url)
        if (c <= 32 || c == 127) return "the link contains a space or a control character";
    return {};
}

bool UrlOpener::IsAllowed(std::string_view url) { return RefusalReason(url).empty(); }

namespace {
bool OnPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    if (!path) return false;
    std::string_view rest(path);
    while (true) {
        std::size_t colon = rest.find(':');
        std::string dir(rest.substr(0, colon));
        // An empty PATH entry, which a shell takes as the current directory, is skipped.
        if (!dir.empty()) {
            std::string file = dir + "/" + program;
            std::error_code ec;
            // The error_code form keeps a missing or unreadable directory from throwing; the
            // search then moves on to the next entry.
            if (std::filesystem::is_regular_file(file, ec) && access(file.c_str(), X_OK) == 0) return true;
        }
        // Without a further colon, substr took the whole rest, so the last entry has just been
        // tried.
        if (colon == std::string_view::npos) return false;
        rest.remove_prefix(colon + 1);
    }
}
} // namespace

bool UrlOpener::CanOpenLinks() {
    if (!OnPath("xdg-open")) return false;
    const char* browser = std::getenv("BROWSER");
    // A variable that is set but empty counts as not set, here and for the desktop below.
    if (browser && *browser) return true;
    const char* desktop = std::getenv("XDG_CURRENT_DESKTOP");
    if (desktop && *desktop) return true;
    for (const char* b : {"x-www-browser", "www-browser", "sensible-browser", "firefox", "firefox-esr", "chromium",
                          "chromium-browser", "google-chrome", "epiphany", "konqueror", "falkon", "links2",
                          "elinks", "lynx", "w3m"})
        if (OnPath(b)) return true;
    return false;
}

Event<std::string>& UrlOpener::Unopened() {
    static Event<std::string> e;
    return e;
}

bool UrlOpener::Open(const std::string& url) {
    // Asks for the reason rather than calling IsAllowed, so the warning can name it.
    if (std::string reason = RefusalReason(url); !reason.empty()) {
        Log::Warning("[UrlOpener] refused to open '" + url + "': " + reason);
        return false;
    }
    if (State().headless) {
        State().recorded.push_back(url);
        return true;
    }
    if (!CanOpenLinks()) {
        Log::Warning("[UrlOpener] cannot open '" + url + "': no web browser found (xdg-open and a browser are needed)");
        Unopened().Raise(url);
        return false;
    }
    if (SDL_OpenURL(url.c_str()) != 0) {
        Log::Warning("[UrlOpener] cannot open '" + url + "': " + SDL_GetError());
        Unopened().Raise(url);
        return false;
    }
    Log::Info("[UrlOpener] opened '" + url + "'");
    return true;
}

void UrlOpener::SetHeadless(bool headless) { State().headless = headless; }
bool UrlOpener::IsHeadless() { return State().headless; }
const std::vector<std::string>& UrlOpener::Recorded() { return State().recorded; }
void UrlOpener::ClearRecorded() { State().recorded.clear(); }

std::string UrlOpener::UrlEncode(std::string_view text) {
    static const char* HEX = "0123456789ABCDEF";
    std::string out;
    // A byte becomes at most three characters, so the string does not have to grow in the loop.
    out.reserve(text.size() * 3);
    // Unsigned, so a UTF-8 byte above 127 shifts down to an index from 8 to 15 instead of a
    // negative one.
    for (unsigned char c : text) {
        if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '-' || c == '.' || c == '_' || c == '~') out += static_cast<char>(c);
        else if (c == ' ') out += '+';
        else {
            // High four bits first, then the low four: '&' is 0x26 and becomes "%26".
            out += '%';
            out += HEX[c >> 4];
            out += HEX[c & 15];
        }
    }
    return out;
}

} // namespace Velmora::Engine
