#pragma once
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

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

// The whole text of a file; empty when it cannot be read.
inline std::string ReadAll(const std::string& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

} // namespace Velmora::Testing
