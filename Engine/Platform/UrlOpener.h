#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace Velmora::Engine {

// Opens outside links in the system's browser (through SDL, no shell). Only http and https links are
// opened; anything else is refused with a warning. Headless runs record the links instead.
class UrlOpener {
public:
    // True when the link was handed to the system (or recorded when headless).
    static bool Open(const std::string& url);
    static bool IsAllowed(std::string_view url);

    static void SetHeadless(bool headless);
    static bool IsHeadless();
    static const std::vector<std::string>& Recorded();
    static void ClearRecorded();

    // Form encoding of UTF-8 text: letters, digits and "-._~" stay, a space becomes "+", every other
    // byte becomes %XX (upper-case hex).
    static std::string UrlEncode(std::string_view text);
};

} // namespace Velmora::Engine
