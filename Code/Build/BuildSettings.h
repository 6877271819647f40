#pragma once
#include <memory>
#include <string>

#include "Code/Build/BuildConfig.h"

namespace Velmora::Build {

// What kind of build is running. The packaged asset "BuildSettings" ({ "buildNumber": int,
// "activeBuildConfig": "<config asset name>" or "" }) names the build number and the active configuration,
// an asset "Build/<name>.json". The command line's build configuration (Engine::AppInfo::BuildConfiguration,
// from --build) overrides the asset's choice when it names a kind whose asset exists; the program's own
// default is "production".
class BuildSettings {
public:
    using BuildConfigIdentifier = Build::BuildConfigIdentifier;
    static constexpr const char* ASSET_PATH = "BuildSettings";
    static constexpr const char* CONFIG_FOLDER = "Build";

    // The cached settings, loaded on the first question. Without the asset this is the set-up error
    // "expected a BuildSettings asset named 'BuildSettings' within the Resources folder. But none was found,
    // please resolve." (std::runtime_error), and the next question tries again.
    static BuildSettings& Instance();

    static int BuildNumber();
    static void SetBuildNumber(int number);
    // May be null: no active configuration counts as a production build.
    static std::shared_ptr<const BuildConfig> ActiveConfig();
    static void SetActiveConfig(std::shared_ptr<const BuildConfig> config);

    static BuildConfigIdentifier ActiveBuildIdentifier();
    // Development or Internal.
    static bool DevelopmentBuild();
    // The same question for callers that must not stop on the set-up error (the services and their
    // events, asked however early): false while the settings cannot load.
    static bool DevelopmentBuildIfLoaded();
    static bool ProductionBuild();
    // Cheats (debug menu, clock offset, debug buttons) go with development builds.
    static bool IsCheatEnabled();

    // The configuration asset "Build/<name>", or null (with a warning) when it is missing or unreadable.
    static std::shared_ptr<const BuildConfig> LoadConfig(const std::string& name);

    // Forgets the cached settings (tests).
    static void ResetForTests();

private:
    int m_BuildNumber = 0;
    std::shared_ptr<const BuildConfig> m_ActiveBuildConfig;
};

} // namespace Velmora::Build
