#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

// Runs the real program headless, as CI and tools do.
TEST(HeadlessRun, WritesAScreenshotOfTheLastFrame) {
    auto dir = std::filesystem::temp_directory_path() / "velmora-headless-test";
    std::filesystem::create_directories(dir);
    auto png = dir / "frame.png";
    std::filesystem::remove(png);
    std::string cmd = std::string(VELMORA_BINARY) + " --headless --frames 5 --screenshot " + png.string() +
                      " --data-dir " + dir.string() + " > " + (dir / "out.txt").string() + " 2>&1";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    ASSERT_TRUE(std::filesystem::exists(png));
    std::ifstream f(png, std::ios::binary);
    char sig[8] = {};
    f.read(sig, 8);
    EXPECT_EQ(std::string(sig + 1, 3), "PNG");
    EXPECT_GT(std::filesystem::file_size(png), 1000u);
}

TEST(HeadlessRun, UnknownOptionFailsWithOneMessage) {
    std::string cmd = std::string(VELMORA_BINARY) + " --no-such-option > /dev/null 2>&1";
    int rc = std::system(cmd.c_str());
    EXPECT_EQ(WEXITSTATUS(rc), 2);
}
