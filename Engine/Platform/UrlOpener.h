#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Event.h"

namespace Velmora::Engine {

// Opens outside links in the system's browser or mail program (through SDL, no shell). Only http and https
// links with a host, and mailto links with one address, with no spaces or control characters are opened; anything else is refused with a warning naming the
// reason. SDL hands the link to xdg-open without waiting for it, so an opener that is not there would fail
// unseen: the link is opened only when one is found (see CanOpenLinks), and otherwise is logged and
// reported through Unopened. Headless runs record the links instead.
class UrlOpener {
public:
    // True when the link was handed to the system (or recorded when headless).
    static bool Open(const std::string& url);
    static bool IsAllowed(std::string_view url);
    // Why a link is refused ("" for an allowed one).
    static std::string RefusalReason(std::string_view url);

    // True when this system has something to open a link with: xdg-open on the PATH, and a browser for it
    // to start ($BROWSER, a known browser on the PATH) or a desktop session whose own opener it uses.
    static bool CanOpenLinks();
    // Raised with the link when an allowed link could not be opened here (no browser, or SDL failed).
    static Event<std::string>& Unopened();

    static void SetHeadless(bool headless);
    static bool IsHeadless();
    static const std::vector<std::string>& Recorded();
    static void ClearRecorded();

    // Form encoding of UTF-8 text: letters, digits and "-._~" stay, a space becomes "+", every other
    // byte becomes %XX (upper-case hex).
    static std::string UrlEncode(std::string_view text);
};

} // namespace Velmora::Engine
