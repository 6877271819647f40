#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <sys/wait.h>

#include <nlohmann/json.hpp>

#include "Engine/Platform/Prefs.h"
#include "Tests/Support/HeadlessProgram.h"
#include "Tests/Support/TempFolder.h"
#include "Tests/Support/PackagedAssets.h"

namespace {
namespace fs = std::filesystem;
using Velmora::Testing::TempFolder;

const fs::path PACKAGED = Velmora::Tests::PackagedAssetsFolder();

std::string ReadAll(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

void Write(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

// The exit status of the real program, headless and offline, on `assets`; the run is bounded by `timeout`
// (124 when it had to be stopped), so a start-up that idles instead of ending shows as that status.
int RunProgram(const TempFolder& folder, const fs::path& assets, const std::string& options, const std::string& log) {
    const std::string cmd = "cd " + folder.Path().string() + " && timeout 120 " + std::string(VELMORA_BINARY) +
                            " --headless --offline --data-dir " + folder.File("data") + " --assets " + assets.string() +
                            " " + options + " --log " + log + " > /dev/null 2>&1";
    const int rc = std::system(cmd.c_str());
    return WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
}

// The error lines of a log that contain every fragment.
bool HasErrorLine(const std::string& log, const std::vector<std::string>& fragments) {
    std::istringstream in(log);
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("[error]", 0) != 0) continue;
        bool all = true;
        for (const auto& f : fragments) all = all && line.find(f) != std::string::npos;
        if (all) return true;
    }
    return false;
}

struct DamageCase {
    const char* name;
    std::function<void(const fs::path& assets, const fs::path& outside)> damage;
    std::vector<std::string> fileLine;  // one error line holds all of these: the file and the reason
    int stoppedAtStep;
};

std::string Nested(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }

} // namespace

// A damaged or missing packaged file used to leave a headless run idling on the launch screen with status 0
// and, for some files, no line naming the file. Each case runs the real program on a copy of Assets/ with one
// file damaged: the start-up stops at the step that reads it, an error line names the file and the reason,
// the run ends by itself with status 1, and the preferences store is closed cleanly.
TEST(DamagedPackagedData, StartUpStopsNamingTheFileAndTheHeadlessRunFails) {
    const DamageCase cases[] = {
        {"products missing", [](const fs::path& a, const fs::path&) { fs::remove(a / "config/products.json"); },
         {"config/products.json", "missing"}, 2},
        {"products not JSON", [](const fs::path& a, const fs::path&) { Write(a / "config/products.json", "{\"products\": [1,"); },
         {"config/products.json", "not valid JSON"}, 2},
        {"shop missing", [](const fs::path& a, const fs::path&) { fs::remove(a / "config/shop.json"); },
         {"config/shop.json", "missing"}, 3},
        {"shop of the wrong shape", [](const fs::path& a, const fs::path&) { Write(a / "config/shop.json", R"({"components": 5})"); },
         {"config/shop.json", "components"}, 3},
        {"promos nested too deep", [](const fs::path& a, const fs::path&) { Write(a / "config/promos.json", Nested(100000)); },
         {"config/promos.json", "nested deeper than 64 levels"}, 3},
        {"main levels missing", [](const fs::path& a, const fs::path&) { fs::remove(a / "LevelDatabases/MainLevelDatabase.json"); },
         {"LevelDatabases/MainLevelDatabase.json", "missing"}, 4},
        {"main levels truncated",
         [](const fs::path& a, const fs::path&) {
             const fs::path file = a / "LevelDatabases/MainLevelDatabase.json";
             Write(file, ReadAll(file).substr(0, 5000));
         },
         {"LevelDatabases/MainLevelDatabase.json", "not valid JSON"}, 4},
        {"main levels nested too deep",
         [](const fs::path& a, const fs::path&) { Write(a / "LevelDatabases/MainLevelDatabase.json", Nested(200000)); },
         {"LevelDatabases/MainLevelDatabase.json", "nested deeper than 64 levels"}, 4},
        {"main levels not a database",
         [](const fs::path& a, const fs::path&) { Write(a / "LevelDatabases/MainLevelDatabase.json", R"({"type": "Other"})"); },
         {"LevelDatabases/MainLevelDatabase.json", "LevelDatabase"}, 4},
        {"main levels a link out of the folder",
         [](const fs::path& a, const fs::path& outside) {
             const fs::path file = a / "LevelDatabases/MainLevelDatabase.json";
             fs::copy_file(file, outside / "MainLevelDatabase.json");
             fs::remove(file);
             fs::create_symlink(outside / "MainLevelDatabase.json", file);
         },
         {"LevelDatabases/MainLevelDatabase.json", "outside the asset folder"}, 4},
        {"build settings missing", [](const fs::path& a, const fs::path&) { fs::remove(a / "BuildSettings.json"); },
         {"BuildSettings", "none was found"}, 4},
        {"build settings not JSON", [](const fs::path& a, const fs::path&) { Write(a / "BuildSettings.json", "{"); },
         {"BuildSettings.json", "not valid JSON"}, 4},
        {"empty asset folder", [](const fs::path& a, const fs::path&) {
             fs::remove_all(a);
             fs::create_directories(a);
         },
         {"config/products.json", "missing"}, 2},
    };
    for (const DamageCase& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        const fs::path assets = folder.Path() / "Assets";
        fs::copy(PACKAGED, assets, fs::copy_options::recursive);
        fs::create_directories(folder.Path() / "outside");
        c.damage(assets, folder.Path() / "outside");
        const std::string log = folder.File("run.log");

        EXPECT_EQ(RunProgram(folder, assets, "", log), 1);
        const std::string text = ReadAll(log);
        EXPECT_TRUE(HasErrorLine(text, c.fileLine))
            << "no error line names " << c.fileLine.front() << " and the reason\n" << text;
        EXPECT_TRUE(HasErrorLine(text, {"[VLApplication] start-up stopped at step " + std::to_string(c.stoppedAtStep)}))
            << text;
        EXPECT_EQ(text.find("[VLApplication] step " + std::to_string(c.stoppedAtStep + 1) + ":"), std::string::npos);
        EXPECT_FALSE(fs::exists(folder.Path() / "data" / "prefs.sqlite-wal")) << "the store was not closed";
        EXPECT_FALSE(fs::exists(folder.Path() / "data" / "prefs.sqlite-shm")) << "the store was not closed";
    }
}

// A level whose rack holds no card used to start without a rack and take a life. The settlement still stops
// with its set-up error (nothing to draw onto the pile), but the life taken when the level began is given
// back: the player has as many lives as before.
TEST(DamagedPackagedData, LevelWithoutARackTakesNoLife) {
    TempFolder folder;
    Velmora::Testing::MarkOnboardingPlayed(folder); // about the hub that follows a first start
    const fs::path assets = folder.Path() / "Assets";
    fs::copy(PACKAGED, assets, fs::copy_options::recursive);
    const fs::path levels = assets / "LevelDatabases/MainLevelDatabase.json";
    nlohmann::ordered_json database = nlohmann::ordered_json::parse(ReadAll(levels));
    database["Levels"][0]["m_RackedCards"] = nlohmann::ordered_json::array();
    Write(levels, database.dump());

    // The loop's first start up to level 1 being dealt (privacy gate, landing, hub, play, set-up's play).
    const std::string script = folder.File("to_level.script");
    Write(script, "110 tap 540 1390\n210 tap 540 1520\n360 tap 540 1380\n430 tap 540 1464\n");
    const std::string log = folder.File("run.log");
    ASSERT_EQ(RunProgram(folder, assets, "--build development --frames 800 --script " + script, log), 0);
    const std::string text = ReadAll(log);
    EXPECT_TRUE(HasErrorLine(text, {"failed to begin game session as no racked cards was provided"})) << text;
    EXPECT_NE(text.find("[GameMode] the level cannot begin; its life is given back"), std::string::npos) << text;

    ASSERT_TRUE(Velmora::Engine::Prefs::Open(folder.File("data/prefs.sqlite")));
    EXPECT_EQ(Velmora::Engine::Prefs::GetInt("VLData_LifeCount", -1), 5);
    Velmora::Engine::Prefs::Close();
}

// In a window the launch screen used to say "Shuffling the deck…" for ever: it now names the file and the
// reason with a Quit button, and the run ends with status 1 however it ends (the button, or the window
// closed, here the frame limit).
TEST(DamagedPackagedData, InAWindowTheLaunchScreenSaysWhyAndQuitEndsWithAFailure) {
    TempFolder folder;
    const fs::path assets = folder.Path() / "Assets";
    fs::copy(PACKAGED, assets, fs::copy_options::recursive);
    Write(assets / "config/products.json", "{\"products\": [1,");
    for (const bool tapQuit : {true, false}) {
        SCOPED_TRACE(tapQuit ? "Quit tapped" : "window ended");
        Write(folder.Path() / "quit.script", tapQuit ? "60 tap 540 1685\n" : "");
        const std::string log = folder.File(tapQuit ? "quit.log" : "end.log");
        const std::string cmd = "cd " + folder.Path().string() + " && SDL_VIDEODRIVER=dummy timeout 120 " +
                                std::string(VELMORA_BINARY) + " --offline --data-dir " + folder.File("data") + " --assets " +
                                assets.string() + " --script " + folder.File("quit.script") + " --frames " +
                                (tapQuit ? "100000" : "120") + " --log " + log + " > /dev/null 2>&1";
        const int rc = std::system(cmd.c_str());
        EXPECT_EQ(WIFEXITED(rc) ? WEXITSTATUS(rc) : -1, 1);
        EXPECT_TRUE(HasErrorLine(ReadAll(log), {"start-up stopped at step 2", "config/products.json", "not valid JSON"}));
    }
}
