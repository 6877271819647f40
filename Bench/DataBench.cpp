/*
 * Times cold loading from disk: saved player data together with the level databases, then the main
 * database alone. The first benchmark writes a small prefs file once, and each iteration resets
 * the scene, scheduler and level provider before reopening that file. Loading runs as a coroutine
 * on a host object, so frames are pumped until it finishes, and only then are levels fetched. The
 * resets sit inside the timed loop and count towards the result.
 */
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

#include "Code/Data/DataSource.h"
#include "Code/Data/Level/LevelDatabaseSerializer.h"
#include "Code/Data/Level/LevelProvider.h"
#include "Code/Data/ProgressionData.h"
#include "Engine/Assets/AssetRoot.h"
#include "Engine/Backend/FrameLoop.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Platform/Prefs.h"
#include "Engine/Routines/Coroutine.h"

using namespace Velmora;
using namespace Velmora::Engine;

namespace {
class Host : public Component {};

std::string AssetsFolder() {
    // The variable overrides the folder; otherwise Bench/DataBench.cpp goes up two parents to the
    // project root, then down into Assets.
    if (const char* env = std::getenv("VELMORA_ASSETS")) return env;
    return (std::filesystem::path(__FILE__).parent_path().parent_path() / "Assets").string();
}
} // namespace

// Every data source loaded from a file-backed store with saved values, then the main, bonus and
// treasure-hunt level databases read and validated, all from cold (goal: under 50 ms in total).
static void BM_ColdLoadDataSourcesAndLevelDatabases(benchmark::State& state) {
    const auto folder = std::filesystem::temp_directory_path() / "velmora-data-bench";
    std::filesystem::create_directories(folder);
    const std::string prefs = (folder / "prefs.sqlite").string();
    Prefs::Open(prefs);
    Prefs::SetInt("VLData_LvlIndex", 40);
    Prefs::SetInt("VLData_LifeCount", 2);
    Prefs::SetString("VLData_LifeTimeAwarded", "2026-01-01 10:00:00");
    Prefs::SetInt("Undo_Count", 3);
    // Closing here makes the first iteration open the store from its file, as the later ones do.
    Prefs::Close();
    AssetRoot::SetRoot(AssetsFolder());
    for (auto _ : state) {
        SceneManager::ResetForTests();
        Scheduler::Clear();
        Data::DataSourceHandler::SetRegistryFactory(nullptr);
        Data::LevelProvider::ResetForTests();
        Prefs::Open(prefs);
        auto* host = SceneObject::Create("app")->AddComponent<Host>();
        // The coroutine needs frames to advance, so this loop drives it with drawing off; the
        // level fetches below wait for it.
        auto load = host->StartCoroutine(Data::DataSourceHandler::Load(nullptr));
        while (!load.Done()) FrameLoop::RunFrame(1.0f / 60.0f, nullptr);
        benchmark::DoNotOptimize(Data::LevelProvider::FetchLevelByIndex(0));
        benchmark::DoNotOptimize(Data::LevelProvider::LevelDatabaseBonus().Count());
        benchmark::DoNotOptimize(
            Data::LevelDatabaseSerializer::LoadAsset(AssetRoot::Root(), Data::LevelDatabaseSerializer::TREASURE_HUNT_DATABASE_PATH));
        Prefs::Close();
    }
    SceneManager::ResetForTests();
    Scheduler::Clear();
    Data::DataSourceHandler::ResetForTests();
    Data::LevelProvider::ResetForTests();
    // Goes last, once the final iteration has closed the store inside this folder.
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_ColdLoadDataSourcesAndLevelDatabases)->Unit(benchmark::kMillisecond);

// The main level database alone, read and validated (the largest part of the cold load).
static void BM_LoadMainLevelDatabase(benchmark::State& state) {
    AssetRoot::SetRoot(AssetsFolder());
    for (auto _ : state)
        benchmark::DoNotOptimize(
            Data::LevelDatabaseSerializer::LoadAsset(AssetRoot::Root(), Data::LevelDatabaseSerializer::MAIN_LEVEL_DATABASE_PATH));
}
BENCHMARK(BM_LoadMainLevelDatabase)->Unit(benchmark::kMillisecond);
