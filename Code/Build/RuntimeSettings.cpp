/*
 * Reads two site addresses from a packaged asset on first use and keeps them until Reset. Get
 * starts from the built-in defaults, lets ReadText replace those for which the asset holds usable
 * text, and strips trailing slashes from the maker's site so that page paths can be appended.
 */
#include "Code/Build/RuntimeSettings.h"

#include "Engine/Assets/AssetRoot.h"
#include "Engine/Log/Log.h"

namespace Velmora::Build {
namespace {

struct Values {
    std::string probeUrl = RuntimeSettings::DEFAULT_INTERNET_PROBE_URL;
    std::string makerSiteUrl = RuntimeSettings::DEFAULT_MAKER_SITE_URL;
};

std::optional<Values>& Cache() {
    static std::optional<Values> cache;
    return cache;
}

// An absent key keeps the default silently; an empty text or a value of another type keeps it with
// a warning.
void ReadText(const nlohmann::json& file, const char* key, std::string& target) {
    auto it = file.find(key);
    if (it == file.end()) return;
    if (!it->is_string() || it->get<std::string>().empty()) {
        Engine::Log::Warning(std::string("[RuntimeSettings] '") + key + "' in " + RuntimeSettings::ASSET_PATH +
                             " is not a text; using " + target);
        return;
    }
    target = it->get<std::string>();
}

const Values& Get() {
    auto& cache = Cache();
    if (!cache) {
        Values v;
        auto file = Engine::AssetRoot::LoadJson(RuntimeSettings::ASSET_PATH);
        if (!file || !file->is_object()) {
            Engine::Log::Warning(std::string("[RuntimeSettings] no readable ") + RuntimeSettings::ASSET_PATH +
                                 "; using the default settings");
        } else {
            ReadText(*file, "internetProbeUrl", v.probeUrl);
            ReadText(*file, "makerSiteUrl", v.makerSiteUrl);
        }
        while (!v.makerSiteUrl.empty() && v.makerSiteUrl.back() == '/') v.makerSiteUrl.pop_back();
        // Stored even when the asset could not be read, so the defaults stay and the warning is
        // not repeated until Reset.
        cache = std::move(v);
    }
    return *cache;
}

} // namespace

const std::string& RuntimeSettings::InternetProbeUrl() { return Get().probeUrl; }
const std::string& RuntimeSettings::MakerSiteUrl() { return Get().makerSiteUrl; }
std::string RuntimeSettings::TermsOfUseUrl() { return MakerSiteUrl() + "/games/velmora/terms"; }
std::string RuntimeSettings::PrivacyPolicyUrl() { return MakerSiteUrl() + "/games/velmora/privacy"; }
// Destroys the strings that InternetProbeUrl and MakerSiteUrl return by reference, so do not hold
// those references across it.
void RuntimeSettings::Reset() { Cache().reset(); }

} // namespace Velmora::Build
