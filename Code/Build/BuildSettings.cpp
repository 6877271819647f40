/*
 * Loads the build settings once and answers questions about the build kind from that single cached
 * object. The first question reads the packaged asset, resolves its configuration and lets the
 * command line's kind override it. The static getters and setters go through Instance, so even a
 * setter can trigger the load and throw when the asset is missing; DevelopmentBuildIfLoaded turns
 * that error into false.
 */
#include "Code/Build/BuildSettings.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "Engine/Assets/AssetRoot.h"
#include "Engine/Log/Log.h"
#include "Engine/Platform/AppInfo.h"

namespace Velmora::Build {
namespace {
std::unique_ptr<BuildSettings>& Cached() {
    static std::unique_ptr<BuildSettings> instance;
    return instance;
}
} // namespace

// The bare name, not the path, goes on to FromJson, because the name may decide the kind.
std::shared_ptr<const BuildConfig> BuildSettings::LoadConfig(const std::string& name) {
    const std::string path = std::string(CONFIG_FOLDER) + "/" + name;
    auto json = Engine::AssetRoot::LoadJson(path);
    if (!json) {
        Engine::Log::Warning("[BuildSettings] no build configuration asset '" + path + "'");
        return nullptr;
    }
    return std::make_shared<const BuildConfig>(BuildConfig::FromJson(name, *json));
}

BuildSettings& BuildSettings::Instance() {
    auto& cached = Cached();
    if (cached) return *cached;
    auto json = Engine::AssetRoot::LoadJson(ASSET_PATH);
    if (!json || !json->is_object())
        throw std::runtime_error("expected a BuildSettings asset named 'BuildSettings' within the Resources folder. "
                                 "But none was found, please resolve.");
    // Filled as a local object and moved to the cache at the end, so an exception on the way
    // leaves the cache empty and the next call tries again.
    auto settings = std::make_unique<BuildSettings>();
    if (auto it = json->find("buildNumber"); it != json->end()) {
        if (it->is_number_integer()) settings->m_BuildNumber = it->get<int>();
        else Engine::Log::Warning("[BuildSettings] 'buildNumber' is not a whole number; using 0");
    }
    if (auto it = json->find("activeBuildConfig"); it != json->end() && it->is_string() && !it->get<std::string>().empty())
        settings->m_ActiveBuildConfig = LoadConfig(it->get<std::string>());

    // The command line names the build kind of this run; its asset replaces the packaged choice.
    if (auto wanted = ParseBuildConfigIdentifier(Engine::AppInfo::BuildConfiguration())) {
        // An active configuration of the wanted kind is kept even under another name: one called
        // "Nightly" with stored value 1 stays for a Development run. If the wanted asset cannot be
        // loaded, the packaged choice remains.
        if (!settings->m_ActiveBuildConfig || settings->m_ActiveBuildConfig->Identifier() != *wanted) {
            if (auto config = LoadConfig(std::string(BuildConfigIdentifierName(*wanted))))
                settings->m_ActiveBuildConfig = std::move(config);
        }
    }
    // Must come before the log line: ActiveBuildIdentifier calls Instance again, and with an empty
    // cache that would start loading anew without end.
    cached = std::move(settings);
    Engine::Log::Info("[BuildSettings] build " + std::to_string(cached->m_BuildNumber) + ", configuration " +
                      std::string(BuildConfigIdentifierName(ActiveBuildIdentifier())));
    return *cached;
}

int BuildSettings::BuildNumber() { return Instance().m_BuildNumber; }
void BuildSettings::SetBuildNumber(int number) { Instance().m_BuildNumber = number; }
std::shared_ptr<const BuildConfig> BuildSettings::ActiveConfig() { return Instance().m_ActiveBuildConfig; }
void BuildSettings::SetActiveConfig(std::shared_ptr<const BuildConfig> config) {
    Instance().m_ActiveBuildConfig = std::move(config);
}

BuildConfigIdentifier BuildSettings::ActiveBuildIdentifier() {
    const auto& config = Instance().m_ActiveBuildConfig;
    return config ? config->Identifier() : BuildConfigIdentifier::Production;
}

bool BuildSettings::DevelopmentBuild() {
    const auto id = ActiveBuildIdentifier();
    return id == BuildConfigIdentifier::Internal || id == BuildConfigIdentifier::Development;
}
bool BuildSettings::DevelopmentBuildIfLoaded() {
    try {
        return DevelopmentBuild();
    } catch (const std::exception&) {
        return false;
    }
}
bool BuildSettings::ProductionBuild() { return ActiveBuildIdentifier() == BuildConfigIdentifier::Production; }
bool BuildSettings::IsCheatEnabled() { return DevelopmentBuild(); }

// References obtained from Instance dangle after this.
void BuildSettings::ResetForTests() { Cached().reset(); }

} // namespace Velmora::Build
