#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include "Engine/Render/Paint/Image.h"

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

namespace {
struct BadInput {
    const char* name;
    std::string options;     // after --headless --data-dir DIR; SCRIPT is replaced by the case's script file
    std::string script;      // written to the script file when not empty
    std::string message;     // part of what the program prints on stderr
};

std::string Slurp(const std::filesystem::path& path) {
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), {});
}
} // namespace

// Bad command lines and scripts used to be taken as they came: an out-of-order script line silently held back
// every later line, trailing words and negative or huge frames (which overflowed) were accepted, a folder read
// as an empty script, and an empty --data-dir meant the default folder. Each is now refused before anything is
// opened, with one clear message and status 2, and no store is left open behind.
TEST(HeadlessRun, BadCommandLinesAndScriptsAreRefusedWithStatusTwo) {
    const BadInput cases[] = {
        {"empty data folder", "--data-dir ''", "", "option --data-dir needs a value, not an empty text"},
        {"empty script name", "--script ''", "", "option --script needs a value, not an empty text"},
        {"negative frame limit", "--frames -5", "", "--frames needs a whole number from 1 to 1000000000, not '-5'"},
        {"huge frame limit", "--frames 99999999999999999999", "", "--frames needs a whole number from 1 to 1000000000"},
        {"signed seed", "--seed +3", "", "--seed needs a whole number from 0 to"},
        {"missing asset folder", "--assets /nonexistent/velmora-assets", "", "the asset folder '/nonexistent/velmora-assets'"},
        {"missing script", "--script /nonexistent/velmora.script", "", "the script '/nonexistent/velmora.script' does not exist"},
        {"folder as script", "--script /tmp", "", "the script '/tmp' is not a file"},
        {"lines out of order", "--script SCRIPT", "10 key Escape\n# a comment\n20 tap 1 2\n10 quit\n",
         "line 4: frame 10 comes before frame 20 of line 3; lines must be in frame order"},
        {"trailing word", "--script SCRIPT", "5 tap 540 960 twice\n", "line 1: unexpected 'twice' after the tap action"},
        {"quit with a value", "--script SCRIPT", "5 quit now\n", "line 1: unexpected 'now' after the quit action"},
        {"negative frame", "--script SCRIPT", "-3 quit\n", "line 1: expected a frame number from 0 to 1000000000, not '-3'"},
        {"frame that would overflow", "--script SCRIPT", "9223372036854775807 tap 1 1\n",
         "line 1: expected a frame number from 0 to 1000000000"},
        {"frame beyond the limit", "--script SCRIPT", "1000000001 quit\n", "line 1: expected a frame number"},
        {"point that is not a number", "--script SCRIPT", "4 tap 540 nan\n", "line 1: tap needs x and y (finite numbers)"},
        {"focus of two", "--script SCRIPT", "4 focus 2\n", "line 1: focus needs 0 or 1"},
        {"action without frame", "--script SCRIPT", "tap 1 2\n", "line 1: expected a frame number"},
        {"window below the minimum", "--window-size 200x150", "", "--window-size needs WIDTHxHEIGHT, at least 360x640"},
        {"window size without x", "--window-size 1080", "", "--window-size needs WIDTHxHEIGHT"},
        {"window size with a sign", "--window-size 1080x+1920", "", "--window-size needs WIDTHxHEIGHT"},
        {"resize below the minimum", "--script SCRIPT", "3 resize 200 150\n",
         "line 1: resize needs a width from 360 and a height from 640, each to 8192"},
        {"resize with one side", "--script SCRIPT", "3 resize 800\n", "line 1: resize needs a width from 360"},
        {"resize with a third value", "--script SCRIPT", "3 resize 800 900 1000\n",
         "line 1: unexpected '1000' after the resize action"},
    };
    const auto dir = std::filesystem::temp_directory_path() / ("velmora-bad-input-" + std::to_string(::getpid()));
    for (const BadInput& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        std::string options = c.options;
        if (const auto at = options.find("SCRIPT"); at != std::string::npos) {
            options.replace(at, 6, (dir / "input.script").string());
            std::ofstream(dir / "input.script") << c.script;
        }
        const std::string cmd = "timeout 60 " + std::string(VELMORA_BINARY) + " --headless --data-dir " +
                                (dir / "data").string() + " " + options + " > " + (dir / "out.txt").string() + " 2>&1";
        const int rc = std::system(cmd.c_str());
        ASSERT_TRUE(WIFEXITED(rc));
        EXPECT_EQ(WEXITSTATUS(rc), 2);
        const std::string out = Slurp(dir / "out.txt");
        EXPECT_NE(out.find(c.message), std::string::npos) << out;
        EXPECT_FALSE(std::filesystem::exists(dir / "data" / "prefs.sqlite-wal"));
        EXPECT_FALSE(std::filesystem::exists(dir / "data" / "prefs.sqlite-shm"));
    }
    std::filesystem::remove_all(dir);
}

namespace {
// Width and height from a PNG's header.
std::pair<int, int> PngSize(const std::filesystem::path& png) {
    std::ifstream f(png, std::ios::binary);
    unsigned char h[24] = {};
    f.read(reinterpret_cast<char*>(h), 24);
    auto be = [&](int at) { return (h[at] << 24) | (h[at + 1] << 16) | (h[at + 2] << 8) | h[at + 3]; };
    return {be(16), be(20)};
}
} // namespace

// The headless surface takes --window-size, and a scripted resize changes it in the middle of a run; the
// screenshots are of the size the surface had when they were taken.
TEST(HeadlessRun, WindowSizeAndScriptedResizesSetTheSurface) {
    const auto dir = std::filesystem::temp_directory_path() / ("velmora-resize-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "resize.script") << "2 screenshot " << (dir / "wide.png").string() << "\n"
                                         << "3 resize 720 1600\n4 screenshot " << (dir / "tall.png").string() << "\n";
    const std::string cmd = "timeout 60 " + std::string(VELMORA_BINARY) + " --headless --frames 5 --window-size 1920x1080" +
                            " --data-dir " + (dir / "data").string() + " --script " + (dir / "resize.script").string() +
                            " > " + (dir / "out.txt").string() + " 2>&1";
    ASSERT_EQ(std::system(cmd.c_str()), 0) << Slurp(dir / "out.txt");
    EXPECT_EQ(PngSize(dir / "wide.png"), std::make_pair(1920, 1080));
    EXPECT_EQ(PngSize(dir / "tall.png"), std::make_pair(720, 1600));
    std::filesystem::remove_all(dir);
}

// SDL's software renderer (the headless backend's, and the window's fallback) mapped the texture of a quad
// as large as a 1080 x 1920 screen wrongly in one of its two triangles: the felt of the start-up screens
// showed noise in one half. Large textured triangles now reach it in pieces.
TEST(HeadlessRun, AFullScreenFeltIsFeltInBothHalvesOfALargeSurface) {
    const auto dir = std::filesystem::temp_directory_path() / ("velmora-felt-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const auto png = dir / "launch.png";
    const std::string cmd = "timeout 60 " + std::string(VELMORA_BINARY) + " --headless --offline --frames 3 --window-size 1080x1920" +
                            " --data-dir " + (dir / "data").string() + " --screenshot " + png.string() + " > " +
                            (dir / "out.txt").string() + " 2>&1";
    ASSERT_EQ(std::system(cmd.c_str()), 0) << Slurp(dir / "out.txt");
    const Velmora::Engine::Image shot = Velmora::Engine::Image::LoadPng(png.string());
    ASSERT_EQ(shot.Width(), 1080);
    ASSERT_EQ(shot.Height(), 1920);
    // Felt is smooth and dark red-poor; noise is neither. Points in each triangle of the quad.
    for (auto [x, y] : {std::pair{1000, 150}, std::pair{80, 1780}, std::pair{1000, 1000}, std::pair{60, 600}}) {
        const auto p = shot.At(x, y);
        EXPECT_LT(p.r, 90) << x << "," << y;
        EXPECT_GT(p.g, p.r) << x << "," << y;
        for (auto [dx, dy] : {std::pair{4, 0}, std::pair{0, 4}, std::pair{-4, -4}}) {
            const auto q = shot.At(x + dx, y + dy);
            EXPECT_LT(std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b), 24) << x << "," << y;
        }
    }
    std::filesystem::remove_all(dir);
}

// Headless runs let go of every upload after a screenshot frame; the next screenshot uploads (and the painted
// panels, icons and text paint) again. Two screenshots of the same still screen must come out the same.
TEST(HeadlessRun, AScreenshotAfterTheUploadsWereLetGoMatchesTheOneBefore) {
    const auto dir = std::filesystem::temp_directory_path() / ("velmora-reupload-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "twice.script") << "200 screenshot " << (dir / "first.png").string() << "\n"
                                        << "230 screenshot " << (dir / "second.png").string() << "\n";
    const std::string cmd = "timeout 60 " + std::string(VELMORA_BINARY) + " --headless --offline --frames 240" +
                            " --data-dir " + (dir / "data").string() + " --script " + (dir / "twice.script").string() +
                            " > " + (dir / "out.txt").string() + " 2>&1";
    ASSERT_EQ(std::system(cmd.c_str()), 0) << Slurp(dir / "out.txt");
    const Velmora::Engine::Image first = Velmora::Engine::Image::LoadPng((dir / "first.png").string());
    const Velmora::Engine::Image second = Velmora::Engine::Image::LoadPng((dir / "second.png").string());
    ASSERT_GT(first.Width(), 0);
    ASSERT_EQ(first.Width(), second.Width());
    ASSERT_EQ(first.Height(), second.Height());
    int differing = 0;
    for (int y = 0; y < first.Height(); ++y)
        for (int x = 0; x < first.Width(); ++x) {
            const auto a = first.At(x, y), b = second.At(x, y);
            differing += a.r != b.r || a.g != b.g || a.b != b.b || a.a != b.a;
        }
    EXPECT_EQ(differing, 0) << "the privacy gate, drawn from fresh uploads";
    std::filesystem::remove_all(dir);
}
