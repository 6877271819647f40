// The soak's two helpers (tools/soak/run.sh drives them):
//   soak data DIR main|bonus|late [ASSETS]
//                                      prepares a data folder to play on for as long as the soak runs: the
//                                      privacy policy accepted, lives full and unlimited, coins to spend;
//                                      "bonus" also puts the main level index past the last main level, so
//                                      bonus levels are played, on a folder whose first launch (the
//                                      onboarding) counts as played; "late" puts it three levels before the
//                                      end of the main levels with the onboarding played, tokens to spend and
//                                      the restoration half way through its middle area (the campaign windows
//                                      are opened in a copy of the assets by tools/soak/run.sh).
//   soak script SEED FRAMES            writes a seeded random input script to standard output: taps (on the
//                                      screen at large, the popup area and the HUD corner), drags, keys and
//                                      focus changes, in the program's --script form.
// The same seed writes the same script on every machine (the engine's own random mapping).
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <iostream>
#include <iterator>
#include <string>

#include "Code/App/ProgramIdentity.h"
#include "Code/Data/BalanceData.h"
#include "Code/Data/Level/LevelDatabaseSerializer.h"
#include "Code/Data/LivesData.h"
#include "Code/Data/Progression/ProgressionTags.h"
#include "Code/Data/ProgressionData.h"
#include "Code/Data/SavedValues.h"
#include "Code/Restoration/RestorationAreaProvider.h"
#include "Code/Restoration/RestorationProgression.h"
#include "Code/Serialization/BinarySerializer.h"
#include "Engine/Platform/Files.h"
#include "Engine/Log/Log.h"
#include "Engine/Platform/Prefs.h"
#include "Engine/Random/Random.h"
#include "Engine/Time/DateTime.h"

namespace {

using namespace Velmora;

constexpr int WIDTH = 1080, HEIGHT = 1920;
const char* const KEYS[] = {"Space", "Return", "Escape", "Backspace", "Left", "Right", "Up", "Down", "Z", "U", "Tab"};

int Usage() {
    std::cerr << "usage: soak data DIR main|bonus|late [ASSETS]\n       soak script SEED FRAMES\n";
    return 2;
}

// The restoration half way through the middle area of the packaged collection, unless a save file is there.
void PrepareRestoration(const std::string& dir, const std::string& assets) {
    const std::filesystem::path save = std::filesystem::path(dir) / Restoration::RestorationProgression::SAVE_FILE_NAME;
    if (std::filesystem::exists(save)) return;
    const std::string path = (std::filesystem::path(assets) / Restoration::RestorationAreaProvider::MAIN_COLLECTION_PATH).string() + ".json";
    const auto text = Engine::Files::ReadAll(path);
    if (!text) throw std::runtime_error("cannot read " + path);
    const auto collection = Restoration::RestorationAreaProvider::Read(*text, path);
    if (collection->Count() == 0) throw std::runtime_error(path + " holds no area");
    const int index = collection->Count() / 2;
    const auto& area = collection->Areas()[static_cast<size_t>(index)];
    Serialization::SaveDataPackage package;
    package.ChapterIndex = index;
    package.ChapterIdentifier = area->m_Identifier;
    // A parent comes before its children in this order, so its first half is a set of tasks one can buy.
    const auto tasks = area->m_RestorationTasks->FetchAll();
    for (size_t i = 0; i < tasks.size() / 2; ++i) package.TasksCompleted.push_back(tasks[i]->m_UniqueIdentifier);
    Serialization::BinarySerializer::Serialize(save, package);
}

int PrepareData(const std::string& dir, const std::string& mode, const std::string& assets) {
    std::filesystem::create_directories(dir);
    if (!Engine::Prefs::Open((std::filesystem::path(dir) / Engine::Prefs::FILE_NAME).string())) return 1;
    const char* LEVEL_INDEX = Data::ProgressionData::SAVE_ID_LEVEL_INDEX;
    if (!Engine::Prefs::HasKey(LEVEL_INDEX)) Engine::Prefs::SetInt(LEVEL_INDEX, 0);
    Engine::Prefs::SetString(Data::Progression::PrivacyPolicyAccepted().Identifier(), "Reached");
    Engine::Prefs::SetInt(Data::LivesData::SAVE_ID_LIFE_COUNT, Data::LivesData::LIVES_MAX);
    // Unlimited lives for the next ten years of the game clock.
    const Engine::DateTime until = Engine::DateTime::FromUnixSeconds(static_cast<double>(std::time(nullptr)) + 3650.0 * 86400.0, 0);
    Data::SavedValues::SaveDateTime(Data::LivesData::SAVE_ID_LIFE_TIME_INFINITY_CUTOFF, until);
    if (Engine::Prefs::GetInt(Data::BalanceData::SAVE_ID_BALANCE_COIN, 0) < 100000)
        Engine::Prefs::SetInt(Data::BalanceData::SAVE_ID_BALANCE_COIN, 1000000);
    if (mode == "bonus" || mode == "late") {
        const auto main = Data::LevelDatabaseSerializer::LoadAsset(assets, Data::LevelDatabaseSerializer::MAIN_LEVEL_DATABASE_PATH);
        const int start = mode == "bonus" ? main->Count() : std::max(0, main->Count() - 3);
        if (Engine::Prefs::GetInt(LEVEL_INDEX, 0) < start) Engine::Prefs::SetInt(LEVEL_INDEX, start);
        // A player this far in met the onboarding (its conversation, first level and restoration lesson)
        // long ago: the start-up opens the hub.
        Engine::Prefs::SetString(Data::Progression::FirstLaunch().Identifier(), "Reached");
        if (mode == "late") {
            if (Engine::Prefs::GetInt(Data::BalanceData::SAVE_ID_BALANCE_RESTORATION, 0) < 20)
                Engine::Prefs::SetInt(Data::BalanceData::SAVE_ID_BALANCE_RESTORATION, 20);
            PrepareRestoration(dir, assets);
        }
    } else if (mode != "main") {
        return Usage();
    }
    Engine::Prefs::Close();
    return 0;
}

void Point(int frame, const char* verb, int x, int y) { std::printf("%d %s %d %d\n", frame, verb, x, y); }

// Where the screens' buttons stand (the HUD's pause and undo, the popups' button rows, the hub's play):
// taps near them move the game along between the random ones.
const int HOT_SPOTS[][2] = {{934, 138}, {740, 138}, {540, 1464}, {540, 1116}, {540, 1122}, {540, 1266},
                            {540, 1380}, {540, 1520}, {540, 820}, {540, 1690}, {280, 1090}, {540, 1090},
                            {800, 1090}, {970, 330}};

// Where a tap lands: near a button, anywhere, the popups' button column, the HUD's top row or the rack's row.
void TapPoint(int& x, int& y) {
    const float where = Engine::Random::Value();
    if (where < 0.3f) {
        const auto& spot = HOT_SPOTS[Engine::Random::Range(0, static_cast<int>(std::size(HOT_SPOTS)))];
        x = spot[0] + Engine::Random::Range(-40, 41);
        y = spot[1] + Engine::Random::Range(-30, 31);
    } else if (where < 0.5f) {
        x = Engine::Random::Range(0, WIDTH);
        y = Engine::Random::Range(0, HEIGHT);
    } else if (where < 0.75f) {
        x = Engine::Random::Range(260, 820);
        y = Engine::Random::Range(700, 1500);
    } else if (where < 0.82f) {
        x = Engine::Random::Range(700, 1040);
        y = Engine::Random::Range(60, 220);
    } else {
        x = Engine::Random::Range(80, 1000);
        y = Engine::Random::Range(1500, 1880);
    }
}

int WriteScript(std::uint64_t seed, int frames) {
    Engine::Random::Seed(seed);
    std::printf("# soak input, seed %llu, %d frames\n", static_cast<unsigned long long>(seed), frames);
    int frame = 10;
    while (frame < frames - 2) {
        const float kind = Engine::Random::Value();
        int x, y;
        if (kind < 0.62f) {
            TapPoint(x, y);
            Point(frame, "tap", x, y);
            // A quick second tap on the same spot now and then (double presses).
            if (Engine::Random::Value() < 0.15f) {
                frame += Engine::Random::Range(2, 9);
                Point(frame, "tap", x, y);
            }
        } else if (kind < 0.74f) {
            TapPoint(x, y);
            Point(frame, "down", x, y);
            const int steps = Engine::Random::Range(2, 12);
            for (int i = 1; i <= steps; ++i) {
                x = std::clamp(x + Engine::Random::Range(-90, 91), 0, WIDTH - 1);
                y = std::clamp(y + Engine::Random::Range(-90, 91), 0, HEIGHT - 1);
                Point(frame + i, "move", x, y);
            }
            Point(frame + steps + 1, "up", x, y);
            frame += steps + 1;
        } else if (kind < 0.95f) {
            std::printf("%d key %s\n", frame, KEYS[Engine::Random::Range(0, static_cast<int>(std::size(KEYS)))]);
        } else {
            std::printf("%d focus 0\n", frame);
            frame += Engine::Random::Range(1, 30);
            std::printf("%d focus 1\n", frame);
        }
        frame += Engine::Random::Range(3, 40);
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    Velmora::RegisterProgramIdentity();
    Engine::Log::SetConsole(false);
    if (argc < 2) return Usage();
    const std::string command = argv[1];
    try {
        if (command == "data" && (argc == 4 || argc == 5)) {
            const char* env = std::getenv("VELMORA_ASSETS");
            return PrepareData(argv[2], argv[3], argc == 5 ? argv[4] : env ? env : "Assets");
        }
        if (command == "script" && argc == 4) return WriteScript(std::strtoull(argv[2], nullptr, 10), std::atoi(argv[3]));
    } catch (const std::exception& e) {
        std::cerr << "soak: " << e.what() << "\n";
        return 1;
    }
    return Usage();
}
