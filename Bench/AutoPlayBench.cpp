#include "Code/UI/Views/LevelRetrySetupView.h"
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <iterator>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "Code/App/SessionSetup.h"
#include "Code/App/ViewsSetup.h"
#include "Code/Data/DataSource.h"
#include "Code/Data/Level/LevelProvider.h"
#include "Code/Data/ProgressionData.h"
#include "Code/Game/GameMode/GameSessionHandler.h"
#include "Code/Game/GameMode/Modes/MainGameMode.h"
#include "Code/Game/Card/Collections/BoardCardCollection.h"
#include "Code/Game/Card/Collections/ClearedCardCollection.h"
#include "Code/Game/Card/Collections/RackedCardCollection.h"
#include "Code/Game/Card/CardEntityInput.h"
#include "Code/Game/Events/Undo/UndoHandler.h"
#include "Code/Game/GameMode/Table/PileTableDriver.h"
#include "Code/Game/GameMode/Transitions/DefaultTransitionHandler.h"
#include "Code/Service/Analytics/AnalyticsManager.h"
#include "Code/UI/Views/GameQuitConfirmationView.h"
#include "Code/UI/Views/LevelCompleteRackupView.h"
#include "Code/UI/Views/OutOfCardsView.h"
#include "Tests/Support/StandInHubSessionViews.h"
#include "Code/UI/UIViewAnimator.h"
#include "Code/UI/Elements/ConsumableRenderers/ContinueConsumableRenderer.h"
#include "Engine/UI/Button.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Assets/AssetRoot.h"
#include "Engine/Backend/FrameLoop.h"
#include "Engine/Backend/HeapTrim.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Platform/Prefs.h"
#include "Engine/Random/Random.h"
#include "Engine/Routines/Coroutine.h"
#include "Engine/Time/Time.h"

using namespace Velmora;
using namespace Velmora::Engine;
using Velmora::Tests::StandInPopupView;

namespace {
class Host : public Component {};

constexpr float FRAME = 1.0f / 60.0f;

std::string AssetsFolder() {
    if (const char* env = std::getenv("VELMORA_ASSETS")) return env;
    return (std::filesystem::path(__FILE__).parent_path().parent_path() / "Assets").string();
}

// Fresh store and scene with the level road wired as in the game scene, drawing off.
void SetUpSession(int mainLevelIndex) {
    SceneManager::ResetForTests();
    Scheduler::Clear();
    Time::Reset();
    Random::Seed(7);
    // The popups' entry and exit animations play as in the game.
    AnimationSystem::Install();
    Data::DataSourceHandler::SetRegistryFactory(nullptr);
    Data::LevelProvider::ResetForTests();
    Services::AnalyticsManager::ResetForTests();
    Game::GameSessionHandler::ResetForTests();
    Prefs::OpenInMemory();
    auto* host = SceneObject::Create("app")->AddComponent<Host>();
    auto load = host->StartCoroutine(Data::DataSourceHandler::Load(nullptr));
    while (!load.Done()) FrameLoop::RunFrame(FRAME, nullptr);
    Data::DataSource::OfType<Data::ProgressionData>().SetMainLevelIndex(mainLevelIndex);
    SceneObject::Create("analytics")->AddComponent<Services::AnalyticsManager>();
    // The hub stand-in: the run measures the level, not the hub's own settlement.
    Game::ISessionViews::SetCurrent(std::make_unique<Velmora::Tests::StandInHubSessionViews>());
    RegisterViews();
    RegisterSessionServices();
    BuildViewRoot();
    BuildGameSession();
    Game::GameSessionHandler::Initialize(nullptr);
    FrameLoop::RunFrame(FRAME, nullptr);
}

// What a run leaves behind goes, so the next benchmark starts from nothing.
void TearDownSession() {
    SceneManager::ResetForTests();
    Scheduler::Clear();
    Data::DataSourceHandler::ResetForTests();
    Data::LevelProvider::ResetForTests();
    Game::GameSessionHandler::ResetForTests();
    Services::AnalyticsManager::ResetForTests();
}

// The open view of type V that is not on its way out, once its entry has ended (it takes input then).
template <class V>
V* Ready() {
    for (V* view : SceneManager::FindComponents<V>(false)) {
        if (view->Closing()) continue;
        auto* animator = view->Owner().template GetComponent<Velmora::UI::UIViewAnimator>();
        return !animator || animator->EntryAnimationComplete() ? view : nullptr;
    }
    return nullptr;
}

// The end-of-level and in-level popups answered as a player would; true when one was answered this frame.
bool AnswerPopups(int& continues) {
    if (auto* rackup = Ready<Velmora::UI::LevelCompleteRackupView>(); rackup && rackup->RackupAvailable() && !rackup->RackupInvoked()) {
        Velmora::Engine::UI::PointerEventData click;
        rackup->OnPointerClick(click);
        return true;
    }
    if (auto* quit = Ready<Velmora::UI::GameQuitConfirmationView>()) {
        quit->UIEvent_OnConfirmButtonPress();
        return true;
    }
    if (auto* retry = SceneManager::FindComponent<Velmora::UI::LevelRetrySetupView>(); retry && !retry->Closing()) {
        retry->Close();
        return true;
    }
    if (auto* offer = Ready<Velmora::UI::OutOfCardsView>()) {
        auto* renderer = offer->ContinueConsumableRenderer();
        auto* button = renderer ? renderer->Owner().GetComponent<Velmora::Engine::UI::Button>() : nullptr;
        // Continue for coins up to twice, then give up.
        if (continues < 2 && button && button->IsInteractable() && renderer->Owner().ActiveInHierarchy()) {
            ++continues;
            button->onClick.Raise();
        } else {
            offer->UIEvent_OnQuitButtonPress();
        }
        return true;
    }
    return false;
}

// One attempt at the current level by a greedy player on the card table's piles (taps through the cards'
// input, as the pointer's): clear the first clearable uncovered card, else draw;
// continue with coins up to twice, then give up. Returns the frames run until the hub is back.
int AutoPlayLevel(std::shared_ptr<const Data::LevelDataObject> level) {
    const int number = Data::ProgressionData::LevelNumber();
    auto contents = std::make_shared<Game::GameModeContents>(level);
    contents->LevelNumber = number;
    Game::GameSessionHandler::TransitionToGame<Game::DefaultTransitionHandler>(level->LevelType(), contents);
    int continues = 0;
    bool started = false;
    int tapped[] = {-1, -1, -1}; // the table's counts when the player last tapped
    int waited = 0;
    Handle<Game::MainGameMode> gameHandle;
    for (int frame = 0; frame < 60 * 60 * 10; ++frame) {
        FrameLoop::RunFrame(FRAME, nullptr);
        if (!started) gameHandle.Reset(SceneManager::FindComponent<Game::MainGameMode>(true));
        auto* game = gameHandle.Get();
        if (game) started = true;
        if (started && !game && StandInPopupView::Find(Velmora::Tests::StandInHubSessionViews::HUB)) return frame + 1;
        // The player answers a popup at a person's pace: a look every tenth of a second.
        if (frame % 6 == 0 && AnswerPopups(continues)) continue;
        if (!game || !game->SessionReady()) continue;
        auto* table = dynamic_cast<Game::PileTableDriver*>(game->Table());
        if (!table || !table->Board() || !table->Rack() || table->Drawing()) continue;
        // Taps wait until the table takes them again (no clear flight, draw or resolution running).
        if (!Game::BoardCardCollection::WithdrawEnabled() || !Game::RackedCardCollection::WithdrawEnabled() ||
            Game::Undo::UndoHandler::UndoUnavailable())
            continue;
        // The player looks at the table again only once its last tap changed it (or a second has passed,
        // should a tap have been refused): the board's clearable search is a physics query per card.
        const int counts[] = {table->BoardCount(), table->RackCount(), table->ClearedCount()};
        if (std::equal(std::begin(counts), std::end(counts), std::begin(tapped)) && ++waited < 60) continue;
        Game::CardEntity* card = nullptr;
        if (!table->Board()->TryFetchClearableCardFor(Game::ClearedCardCollection::ClearableTarget(), card))
            card = table->Rack()->First();
        if (auto* input = card ? card->FetchInput() : nullptr) {
            input->Select();
            std::copy(std::begin(counts), std::end(counts), std::begin(tapped));
            waited = 0;
        }
    }
    return 0;
}
} // namespace

// A level auto-played headless through the real frame loop with the design's timings (curtains, deal, draw
// flights, the win delay, the level-complete banner and the curtain back to the hub). Reported as simulated
// seconds per wall-clock second (goal: at least 200).
static void BM_AutoPlayLevel(benchmark::State& state) {
    AssetRoot::SetRoot(AssetsFolder());
    double simulated = 0, wall = 0;
    for (auto _ : state) {
        state.PauseTiming();
        SetUpSession(static_cast<int>(state.range(0)));
        auto level = Data::LevelProvider::FetchLevelByNumber(Data::ProgressionData::LevelNumber());
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        const int frames = AutoPlayLevel(level);
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        simulated += frames * FRAME;
        benchmark::DoNotOptimize(frames);
    }
    state.counters["simulated_s"] = simulated / static_cast<double>(state.iterations());
    state.counters["sim_per_wall"] = wall > 0 ? simulated / wall : 0;
    TearDownSession();
}
BENCHMARK(BM_AutoPlayLevel)->Arg(0)->Arg(10)->Arg(60)->Unit(benchmark::kMillisecond);

namespace {
// The process's anonymous memory in kB (/proc/self/smaps_rollup), after the heap's free pages went back to the
// system, so what the figure holds is what is kept (and the heap's holes), not what a trim would give back.
double AnonymousKb() {
    HeapTrim::ReleaseFreePages();
    std::ifstream in("/proc/self/smaps_rollup");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind("Anonymous:", 0) == 0) return std::strtod(line.c_str() + 10, nullptr);
    return 0;
}
} // namespace

// A hundred levels auto-played one after the other in one session, as a player goes from level to level
// (the same greedy player and timings as BM_AutoPlayLevel: a level lost is played again, as in the game). What a level leaves behind shows as anonymous memory that
// grows from level 10 to level 100 (goal: within 1 MB).
static void BM_HundredLevelsMemory(benchmark::State& state) {
    AssetRoot::SetRoot(AssetsFolder());
    double after10 = 0, after100 = 0;
    int won = 0;
    for (auto _ : state) {
        SetUpSession(0);
        for (int played = 1; played <= 100; ++played) {
            const int before = Data::ProgressionData::LevelNumber();
            if (AutoPlayLevel(Data::LevelProvider::FetchLevelByNumber(before)) == 0) {
                state.SkipWithError("a level did not come back to the hub");
                break;
            }
            won += Data::ProgressionData::LevelNumber() > before ? 1 : 0;
            if (played == 10) after10 = AnonymousKb();
            if (played == 100) after100 = AnonymousKb();
        }
    }
    state.counters["anon_mb_10"] = after10 / 1024;
    state.counters["anon_mb_100"] = after100 / 1024;
    state.counters["growth_mb"] = (after100 - after10) / 1024;
    state.counters["won"] = won;
    TearDownSession();
}
BENCHMARK(BM_HundredLevelsMemory)->Iterations(1)->Unit(benchmark::kSecond);
