// The card table's game logic per frame: a 100-card board during play, and a whole level played
// through headless by a scripted player (goal: a frame's logic under 0.5 ms).
#include <benchmark/benchmark.h>

#include <memory>

#include "Code/Audio/SFXCue.h"
#include "Code/Data/Card/RankCardModel.h"
#include "Code/Game/Card/Kinds/RankCard.h"
#include "Engine/Backend/FrameLoop.h"
#include "Engine/Core/Scene.h"
#include "Engine/Random/Random.h"
#include "Engine/Routines/Coroutine.h"
#include "Engine/Time/Time.h"
#include "tools/tablefixture/TableFixture.h"
#include "Bench/FrameTimes.h"

using namespace Velmora;

namespace {

constexpr float DT = 1.0f / 60.0f;

class SilentCue : public Audio::SFXCue {
public:
    void Invoke() override {}
    bool Invoke(Audio::AudioCueSource*& source) override {
        source = nullptr;
        return false;
    }
};
SilentCue g_cue;

void ResetEngine() {
    Engine::SceneManager::ResetForTests();
    Engine::Scheduler::Clear();
    Engine::Time::Reset();
    Engine::FrameLoop::ClearSystems();
}

// A board of `count` cards in overlapping rows (a fan of 10 per row, rows overlapping), ranks in a
// chain so a scripted player can clear most of it; a rack of 20.
std::shared_ptr<Data::LevelDataObject> Level(int count) {
    Data::LevelDataObject::CardModelList board, rack;
    for (int i = 0; i < count; ++i) {
        int row = i / 10, col = i % 10;
        auto r = std::make_shared<Data::Card::RankCardModel>(
            Data::Card::CardFace::From(static_cast<Data::Card::CardSuit>(1 + i % 4), static_cast<Data::Card::CardRank>(1 + (i * 7) % 13)));
        r->SetPosition({-4.0f + col * 0.85f, 2.2f - row * 0.45f});
        r->SetAngle(static_cast<float>((i % 5) - 2) * 3.0f);
        board.push_back(r);
    }
    for (int i = 0; i < 20; ++i)
        rack.push_back(std::make_shared<Data::Card::RankCardModel>(
            Data::Card::CardFace::From(static_cast<Data::Card::CardSuit>(1 + i % 4), static_cast<Data::Card::CardRank>(1 + (i * 5) % 13))));
    return Data::LevelDataObject::Create(board, rack);
}

struct Table {
    std::shared_ptr<Data::LevelDataObject> level;
    Tools::TableFixture fixture;
    void Settle(int cards) {
        ResetEngine();
        Engine::Random::Seed(7);
        fixture.LevelNumber = 1;
        level = Level(cards);
        fixture.Build(*level, 1080.0f / 1920.0f, true);
        fixture.SetCues(&g_cue, &g_cue, &g_cue, &g_cue);
        fixture.Begin();
        for (int i = 0; i < 5000 && !fixture.Settled(); ++i) Engine::FrameLoop::RunFrame(DT, nullptr);
        for (int i = 0; i < 30; ++i) Engine::FrameLoop::RunFrame(DT, nullptr);
    }
    bool Idle() const {
        return Game::BoardCardCollection::WithdrawEnabled() && Game::RackedCardCollection::WithdrawEnabled() && !fixture.Rack->Drawing() &&
               !Game::Undo::UndoHandler::UndoUnavailable();
    }
    // One move when idle: a fitting board card, else a draw. False when none is left.
    bool Move() {
        Game::CardEntity* clearable = nullptr;
        if (fixture.Board->TryFetchClearableCardFor(Game::ClearedCardCollection::ClearableTarget(), clearable) && clearable->HasInput()) {
            Tools::TableFixtureDriver::Tap(*clearable);
            return true;
        }
        if (auto* first = fixture.Rack->First()) {
            Tools::TableFixtureDriver::Tap(*first);
            return true;
        }
        return false;
    }
    ~Table() {
        ResetEngine();
        fixture.Bus.reset();
    }
};

// An idle frame of a settled 100-card board.
void BM_TableIdleFrame100(benchmark::State& state) {
    Table table;
    table.Settle(100);
    Bench::FrameTimes times;
    for (auto _ : state) times.Time([] { Engine::FrameLoop::RunFrame(DT, nullptr); });
    times.Report(state);
}
BENCHMARK(BM_TableIdleFrame100)->Unit(benchmark::kMicrosecond);

// Frames of a board of `range(0)` cards during play: each iteration is one frame, moves made whenever the
// table is idle (clears with their flights and resolutions, draws with their slides). The slowest frame
// (max_us) is a clear's: the board resolving what the clear uncovered, an obstruction query per card.
void BM_TablePlayFrame(benchmark::State& state) {
    const int cards = static_cast<int>(state.range(0));
    Table table;
    table.Settle(cards);
    long long frames = 0;
    Bench::FrameTimes times;
    for (auto _ : state) {
        // The scripted player's choice is not the table's logic: it is left out of the timing.
        state.PauseTiming();
        if (table.Idle() && !table.Move()) table.Settle(cards);
        state.ResumeTiming();
        times.Time([] { Engine::FrameLoop::RunFrame(DT, nullptr); });
        ++frames;
    }
    times.Report(state);
    state.counters["frames"] = static_cast<double>(frames);
}
BENCHMARK(BM_TablePlayFrame)->Arg(100)->Arg(400)->Unit(benchmark::kMicrosecond);

// A whole 40-card level dealt and played to its end headless; reports the mean logic time per frame.
void BM_TablePlayThrough(benchmark::State& state) {
    long long frames = 0;
    for (auto _ : state) {
        Table table;
        table.Settle(40);
        for (int i = 0; i < 20000; ++i) {
            if (table.Idle() && (table.fixture.Board->CardCount() == 0 || !table.Move())) break;
            Engine::FrameLoop::RunFrame(DT, nullptr);
            ++frames;
        }
        benchmark::DoNotOptimize(table.fixture.Board->CardCount());
    }
    state.counters["frames/level"] = static_cast<double>(frames) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_TablePlayThrough)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
