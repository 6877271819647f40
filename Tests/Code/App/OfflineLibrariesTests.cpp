#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "Tests/Support/HeadlessProgram.h"
#include "Tests/Support/TempFolder.h"

namespace {

using Velmora::Testing::ReadAll;

// The libraries the dynamic loader loaded for one run of the real program (its LD_DEBUG=libs trace).
std::string LoaderTrace(const Velmora::Testing::TempFolder& folder, const std::string& options) {
    const std::string script = folder.File("taps.script");
    std::ofstream(script) << "200 tap 540 1390\n400 tap 540 1520\n";
    const std::string cmd = "LD_DEBUG=libs LD_DEBUG_OUTPUT=" + folder.File("ld") + " " + std::string(VELMORA_BINARY) +
                            " --headless --frames 600 --data-dir " + folder.File("data") + " --script " + script +
                            " --log " + folder.File("run.log") + " " + options + " > /dev/null 2>&1";
    EXPECT_EQ(std::system(cmd.c_str()), 0);
    std::string trace;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
        if (entry.path().filename().string().rfind("ld.", 0) == 0) trace += ReadAll(entry.path().string());
    return trace;
}

// A run that never goes online maps no network library: libcurl and its TLS stack are loaded on the first
// request (the Http tests make requests through it).
TEST(OfflineLibrariesTest, TheNetworkLibraryIsLoadedOnlyWhenARequestIsMade) {
    Velmora::Testing::TempFolder offline;
    const std::string trace = LoaderTrace(offline, "--offline");
    ASSERT_NE(trace.find("libSDL2"), std::string::npos) << "no loader trace";
    EXPECT_EQ(trace.find("libcurl"), std::string::npos);
    EXPECT_NE(ReadAll(offline.File("run.log")).find("start-up complete"), std::string::npos);
}

} // namespace
