#pragma once
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "Engine/Platform/Prefs.h"
#include "Tests/Support/TempFolder.h"

namespace Velmora::Testing {

// Runs the real program headless and offline in `folder` (its screenshots land there) on the folder's
// data folder, with its log written to `log`. Returns the shell's status of the run.
inline int RunHeadlessProgram(const TempFolder& folder, const std::string& options, const std::string& log) {
    const std::string cmd = "cd " + folder.Path().string() + " && " + std::string(VELMORA_BINARY) +
                            " --headless --offline --data-dir " + folder.File("data") + " " + options + " --log " +
                            log + " > /dev/null 2>&1";
    return std::system(cmd.c_str());
}

// Marks the first launch as already played in the folder's data folder, so that the program's first start
// there opens the hub instead of playing the onboarding (for runs about what follows the hub). The test
// process's own preferences store is put back afterwards.
inline void MarkOnboardingPlayed(const TempFolder& folder) {
    const std::string previous = Engine::Prefs::CurrentPath();
    std::filesystem::create_directories(folder.File("data"));
    Engine::Prefs::Open(folder.File("data") + "/" + Engine::Prefs::FILE_NAME);
    // Tags are read only from a store that has saved the level index.
    Engine::Prefs::SetInt("VLData_LvlIndex", 0);
    Engine::Prefs::SetString("PTAG_FirstLaunch", "Reached");
    Engine::Prefs::Close();
    if (previous.empty() || previous == ":memory:") Engine::Prefs::OpenInMemory();
    else Engine::Prefs::Open(previous);
}

// The whole text of a file; empty when it cannot be read.
inline std::string ReadAll(const std::string& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

} // namespace Velmora::Testing
