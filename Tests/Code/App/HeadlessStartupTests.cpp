#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "Tests/Support/TempFolder.h"

namespace {

std::string ReadAll(const std::string& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The real program, headless, with a fresh data folder: the start-up reaches its end and starts the data
// tick within 600 frames, in order, and does so offline without any probe. The player accepts the privacy
// gate and presses play on the landing screen (taps at reference coordinates).
TEST(HeadlessStartupTest, SixHundredFramesReachTheEndOfTheStartUp) {
    Velmora::Testing::TempFolder folder;
    const std::string log = folder.File("run.log");
    const std::string script = folder.File("taps.script");
    std::ofstream(script) << "200 tap 540 1390\n400 tap 540 1520\n";
    const std::string cmd = std::string(VELMORA_BINARY) + " --headless --offline --frames 600 --data-dir " +
                            folder.File("data") + " --script " + script + " --log " + log + " > /dev/null 2>&1";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    const std::string text = ReadAll(log);
    size_t at = 0;
    for (int step = 1; step <= 12; ++step) {
        const size_t next = text.find("[VLApplication] step " + std::to_string(step) + ":", at);
        ASSERT_NE(next, std::string::npos) << "step " << step;
        at = next;
    }
    EXPECT_NE(text.find("[VLApplication] start-up complete; data tick started", at), std::string::npos);
    EXPECT_NE(text.find("offline: no platform service starts"), std::string::npos);
    EXPECT_EQ(text.find("[error]"), std::string::npos) << text;
}

} // namespace
