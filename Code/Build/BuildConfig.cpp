/*
 * Decides which kind of build a configuration asset stands for. FromJson reads a stored number,
 * then the constructor lets OnEnable replace it when the asset's name is itself a kind name, so
 * the name wins over the number.
 */
#include "Code/Build/BuildConfig.h"

#include <cctype>
#include <nlohmann/json.hpp>

#include "Engine/Log/Log.h"

namespace Velmora::Build {

std::string_view BuildConfigIdentifierName(BuildConfigIdentifier identifier) {
    switch (identifier) {
    case BuildConfigIdentifier::Production: return "Production";
    case BuildConfigIdentifier::Development: return "Development";
    case BuildConfigIdentifier::Internal: return "Internal";
    }
    return "Production";
}

std::optional<BuildConfigIdentifier> ParseBuildConfigIdentifier(std::string_view text) {
    auto same = [](std::string_view a, std::string_view b) {
        if (a.size() != b.size()) return false;
        // std::tolower is undefined for negative values other than EOF, hence the casts to
        // unsigned char.
        for (size_t i = 0; i < a.size(); ++i)
            if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
                return false;
        return true;
    };
    for (auto id : {BuildConfigIdentifier::Production, BuildConfigIdentifier::Development, BuildConfigIdentifier::Internal})
        if (same(text, BuildConfigIdentifierName(id))) return id;
    return std::nullopt;
}

BuildConfig::BuildConfig(std::string name, BuildConfigIdentifier stored) : m_Name(std::move(name)), m_Identifier(stored) {
    OnEnable();
}

BuildConfig BuildConfig::FromJson(std::string name, const nlohmann::json& asset) {
    BuildConfigIdentifier stored = BuildConfigIdentifier::Production;
    if (asset.is_object()) {
        auto it = asset.find("identifier");
        if (it != asset.end()) {
            // The range is checked as long long before narrowing to int; otherwise 4294967297
            // could wrap to 1 and pass as Development.
            if (it->is_number_integer() && it->get<long long>() >= 0 && it->get<long long>() <= 2)
                stored = static_cast<BuildConfigIdentifier>(it->get<int>());
            else
                Engine::Log::Warning("[BuildConfig] '" + name + "' has an identifier that is no build kind: " +
                                     it->dump() + "; stored as Production");
        }
    }
    return BuildConfig(std::move(name), stored);
}

// An asset named "internal" that stores 0 ends up Internal; one named "Nightly" that stores 1
// stays Development.
void BuildConfig::OnEnable() {
    if (auto id = ParseBuildConfigIdentifier(m_Name)) m_Identifier = *id;
}

} // namespace Velmora::Build
