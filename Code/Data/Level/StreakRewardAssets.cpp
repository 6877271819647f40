/*
 * Builds the shared list of streak rewards from JSON and answers lookups by name and by pointer.
 * All() fills the list on first use from the asset root, and LoadUnder() can fill it from a given
 * folder; both go through Read(), which checks each entry and gets its reward from CreateReward().
 * The list lives in the one optional behind Loaded(): no value means not read yet, an empty list
 * means read with nothing usable.
 */
#include "Code/Data/Level/StreakRewardAssets.h"

#include <cstdint>
#include <optional>

#include "Code/Data/Level/CoinStreakReward.h"
#include "Code/Data/Level/RankCardStreakReward.h"
#include "Code/Data/Level/TornadoCardStreakReward.h"
#include "Code/Data/Level/WildCardStreakReward.h"
#include "Engine/Assets/AssetRoot.h"
#include "Engine/Assets/BoundedJson.h"
#include "Engine/Log/Log.h"

namespace Velmora::Data {

namespace {
// Holding no value differs from holding an empty list, so a missing file is not looked for again
// on every All() call.
std::optional<std::vector<StreakRewardAssets::Entry>>& Loaded() {
    static std::optional<std::vector<StreakRewardAssets::Entry>> entries;
    return entries;
}

// Never fails as a whole: missing text or bad JSON gives an empty list, and a bad entry is dropped
// without losing its neighbours.
std::vector<StreakRewardAssets::Entry> Read(const std::optional<std::string>& text) {
    std::vector<StreakRewardAssets::Entry> out;
    if (!text) return out;
    std::string error;
    const auto json = Engine::BoundedJson::Parse(*text, error);
    if (!json || !json->is_object() || !json->contains("rewards") || !(*json)["rewards"].is_array()) {
        Engine::Log::Warning(std::string("[StreakRewardAssets] <color=yellow>") + StreakRewardAssets::PATH +
                             " cannot be read: no streak reward assets</color>");
        return out;
    }
    for (const auto& e : (*json)["rewards"]) {
        const auto text = [&e](const char* key) {
            return e.is_object() && e.contains(key) && e[key].is_string() ? e[key].get<std::string>() : std::string();
        };
        // Kept in 64 bits so that the bounds below are checked before the value is narrowed to
        // int.
        const auto integer = [&e](const char* key, int64_t fallback) {
            return e.is_object() && e.contains(key) && e[key].is_number_integer() ? e[key].get<int64_t>() : fallback;
        };
        const std::string name = text("name");
        auto reward = StreakRewardAssets::CreateReward(text("type"));
        // An entry with neither number gets a count of 1 and a target of 5.
        const int64_t count = integer("m_Count", 1), target = integer("m_StreakTarget", 5);
        if (name.empty() || !reward || count < 1 || target < 1) {
            Engine::Log::Warning("[StreakRewardAssets] <color=yellow>entry '" + name + "' left out: it needs a name, a known type, a count and a target of at least 1</color>");
            continue;
        }
        // The limit itself passes: a target of 100 is kept, 101 is logged and left out.
        const auto tooLarge = [&](const char* key, int64_t value, int max) {
            if (value <= max) return false;
            Engine::Log::Warning(std::string("[StreakRewardAssets] <color=yellow>") + StreakRewardAssets::PATH + ": entry '" + name +
                                 "' left out: " + key + " " + std::to_string(value) + " is more than " + std::to_string(max) + "</color>");
            return true;
        };
        if (tooLarge("m_StreakTarget", target, StreakRewardAssets::MAX_STREAK_TARGET) ||
            tooLarge("m_Count", count, StreakRewardAssets::MAX_COUNT))
            continue;
        reward->SetCount(static_cast<int>(count));
        reward->SetStreakTarget(static_cast<int>(target));
        out.push_back({name, reward});
    }
    return out;
}
} // namespace

// The tag must match exactly. A new reward kind needs a line here, or Read() leaves its entries
// out.
std::shared_ptr<StreakReward> StreakRewardAssets::CreateReward(const std::string& type) {
    if (type == "CoinStreakReward") return std::make_shared<CoinStreakReward>();
    if (type == "RankCardStreakReward") return std::make_shared<RankCardStreakReward>();
    if (type == "TornadoCardStreakReward") return std::make_shared<TornadoCardStreakReward>();
    if (type == "WildCardStreakReward") return std::make_shared<WildCardStreakReward>();
    return nullptr;
}

const std::vector<StreakRewardAssets::Entry>& StreakRewardAssets::All() {
    auto& loaded = Loaded();
    if (!loaded) {
        std::optional<std::string> text;
        if (Engine::AssetRoot::HasRoot() && Engine::AssetRoot::Exists(PATH)) text = Engine::AssetRoot::ReadText(PATH);
        loaded = Read(text);
    }
    return *loaded;
}

// Replaces only a missing or empty list, so rewards already handed out stay the ones that NameOf()
// recognises.
void StreakRewardAssets::LoadUnder(const std::string& folder) {
    auto& loaded = Loaded();
    if (loaded && !loaded->empty()) return;
    loaded = Read(Engine::AssetRoot::ReadTextUnder(folder, PATH));
}

// With duplicate names the first entry in file order wins.
std::shared_ptr<const StreakReward> StreakRewardAssets::Find(const std::string& name) {
    for (const Entry& e : All())
        if (e.Name == name) return e.Reward;
    return nullptr;
}

// Compares addresses, not contents: an equal reward made separately by CreateReward() has no name
// here.
std::string StreakRewardAssets::NameOf(const StreakReward* reward) {
    for (const Entry& e : All())
        if (e.Reward.get() == reward) return e.Name;
    return {};
}

void StreakRewardAssets::SetForTests(std::vector<Entry> entries) {
    if (entries.empty()) Loaded().reset();
    else Loaded() = std::move(entries);
}

void StreakRewardAssets::ResetForTests() { Loaded().reset(); }

} // namespace Velmora::Data
