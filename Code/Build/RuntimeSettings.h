#pragma once
#include <optional>
#include <string>

namespace Velmora::Build {

// Settings of this build that are data rather than code, read once from the packaged asset
// "Build/settings.json": { "internetProbeUrl": text, "makerSiteUrl": text }. A missing asset, a file that
// does not parse or a member that is not a non-empty text keeps that member's default, with a warning.
class RuntimeSettings {
public:
    static constexpr const char* ASSET_PATH = "Build/settings.json";
    static constexpr const char* DEFAULT_INTERNET_PROBE_URL = "http://www.example.com/";
    static constexpr const char* DEFAULT_MAKER_SITE_URL = "https://www.hovrand.com";

    // The page the internet probe asks for (plain HTTP, the root page of a well-known public host).
    static const std::string& InternetProbeUrl();
    // The maker's site (scheme and host, no trailing slash); the terms and privacy pages live under it.
    static const std::string& MakerSiteUrl();

    // The terms-of-use and privacy-policy pages on the maker's site.
    static std::string TermsOfUseUrl();
    static std::string PrivacyPolicyUrl();

    // Forgets what was read, so the next question reads the asset again (tests).
    static void Reset();
};

} // namespace Velmora::Build
