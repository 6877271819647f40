/*
 * Loads the rivals' names from a packaged JSON asset and keeps them for later calls. FetchAll goes
 * through a single cached list, filled by ReadCatalogue, which throws when the asset as a whole is
 * unusable but passes over single bad entries. TryCount wraps it for callers that want a number
 * and no exception.
 */
#include "Code/Campaigns/StreakTournament/PlayerIdentityCatalogue.h"

#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "Engine/Assets/AssetRoot.h"
#include "Engine/Log/Log.h"

namespace Velmora::Data::Catalogue {
namespace {

// An empty pointer means not read yet, which keeps that state apart from a catalogue that was read
// and holds no names.
std::unique_ptr<std::vector<PlayerIdentityCatalogue::PlayerIdentity>>& Cache() {
    static std::unique_ptr<std::vector<PlayerIdentityCatalogue::PlayerIdentity>> cache;
    return cache;
}

std::vector<PlayerIdentityCatalogue::PlayerIdentity> ReadCatalogue() {
    const std::string path = std::string(PlayerIdentityCatalogue::JSON_PATH) + ".json";
    const auto text = Engine::AssetRoot::Exists(path) ? Engine::AssetRoot::ReadText(path) : std::nullopt;
    if (!text) throw std::runtime_error(PlayerIdentityCatalogue::MISSING_ERROR);
    // With exceptions switched off, bad JSON comes back as a discarded value, which is tested
    // below.
    const auto document = nlohmann::json::parse(*text, nullptr, false);
    // Members are looked up on an object alone; for other values end() stands in and the check
    // below rejects it.
    const auto identities = document.is_object() ? document.find("identities") : document.end();
    if (document.is_discarded() || !document.is_object() || identities == document.end() || !identities->is_array())
        throw std::runtime_error("[PlayerIdentityCatalogue] '" + path + "' is not of the form {\"identities\":[{\"name\":…}]}");
    std::vector<PlayerIdentityCatalogue::PlayerIdentity> out;
    for (const auto& entry : *identities) {
        const auto name = entry.is_object() ? entry.find("name") : entry.end();
        if (!entry.is_object() || name == entry.end() || !name->is_string() || name->get<std::string>().empty()) {
            Engine::Log::Warning("[PlayerIdentityCatalogue] an identity without a name is left out");
            continue;
        }
        out.push_back({name->get<std::string>()});
    }
    return out;
}

} // namespace

const std::vector<PlayerIdentityCatalogue::PlayerIdentity>& PlayerIdentityCatalogue::FetchAll() {
    auto& cache = Cache();
    // If the read throws, the cache stays empty and the next call tries again.
    if (!cache) cache = std::make_unique<std::vector<PlayerIdentity>>(ReadCatalogue());
    return *cache;
}

int PlayerIdentityCatalogue::TryCount() {
    try {
        return static_cast<int>(FetchAll().size());
    } catch (const std::exception&) {
        return -1;
    }
}

// References handed out by FetchAll are dangling after this.
void PlayerIdentityCatalogue::ResetForTests() { Cache().reset(); }

} // namespace Velmora::Data::Catalogue
