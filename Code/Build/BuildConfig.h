#pragma once
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace Velmora::Build {

enum class BuildConfigIdentifier { Production = 0, Development = 1, Internal = 2 };

// The name of an identifier ("Production", "Development", "Internal").
std::string_view BuildConfigIdentifierName(BuildConfigIdentifier identifier);
// An identifier name in any case; nullopt when the text names none.
std::optional<BuildConfigIdentifier> ParseBuildConfigIdentifier(std::string_view text);

// One kind of build, a packaged configuration asset "Build/<Name>.json": { "identifier": 0|1|2 }. The asset's
// own name decides its kind when it is an identifier name in any case; otherwise the stored value stands.
class BuildConfig {
public:
    BuildConfig() = default;
    BuildConfig(std::string name, BuildConfigIdentifier stored);

    // Builds the configuration of the asset `name` from its JSON. A missing or unreadable "identifier"
    // keeps Production as the stored value (with a warning for one that is not a known number).
    static BuildConfig FromJson(std::string name, const nlohmann::json& asset);

    BuildConfigIdentifier Identifier() const { return m_Identifier; }
    const std::string& Name() const { return m_Name; }

private:
    // Applies the asset-name rule; called when the asset is loaded.
    void OnEnable();

    std::string m_Name;
    BuildConfigIdentifier m_Identifier = BuildConfigIdentifier::Production;
};

} // namespace Velmora::Build
