#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <string>

#include <unistd.h>

#include "Code/App/ProgramIdentity.h"
#include "Engine/Log/Log.h"
#include "Engine/Log/LogCapture.h"

namespace {

// A goal of the benchmarks: a figure of one run (its time per iteration, or a counter) against a limit.
struct Goal {
    const char* run;     // the run's name as reported
    const char* figure;  // a counter, or "time_ms" for the real time per iteration
    bool atMost;         // the figure must stay at most (else at least) the limit
    double limit;
    const char* what;
};
constexpr Goal GOALS[] = {
    {"BM_EmptyFrame1000Objects5000Coroutines", "time_ms", true, 1.0, "empty frame, 1,000 objects, 5,000 coroutines (ms)"},
    {"BM_TableIdleFrame100", "p99_us", true, 500, "idle table frame, 100 cards, p99 (us)"},
    {"BM_TablePlayFrame/100", "max_us", true, 500, "clear frame, 100 cards (slowest play frame, us)"},
    {"BM_TablePlayFrame/400", "max_us", true, 2000, "clear frame, 400 cards (slowest play frame, us)"},
    // A window where the only OpenGL draws on the processor is drawn by our rasteriser.
    {"BM_RenderFrame120CardsMovingRaster/iterations:300", "p99_us", true, 8000,
     "drawn on the processor, 120-card frame at 540x960, a card flying and a label changing, p99 (us)"},
    {"BM_RenderFrame120CardsWholeRaster/iterations:100", "p99_us", true, 8000,
     "drawn on the processor, 120-card frame at 540x960 drawn whole (every card moving), p99 (us)"},
    {"BM_HubFramePulsingRaster/iterations:300", "p99_us", true, 8000,
     "drawn on the processor, hub frame at 540x960, its play button pulsing, p99 (us)"},
    {"BM_HubFrameWholeRaster/iterations:100", "p99_us", true, 8000,
     "drawn on the processor, hub frame at 540x960 drawn whole (a screen change), p99 (us)"},
    {"BM_AutoPlayLevel/0", "sim_per_wall", false, 200, "auto-played level 1, simulated s per wall s"},
    {"BM_AutoPlayLevel/10", "sim_per_wall", false, 200, "auto-played level 11, simulated s per wall s"},
    {"BM_AutoPlayLevel/60", "sim_per_wall", false, 200, "auto-played level 61, simulated s per wall s"},
    // Star thresholds grade the wins: three stars for a strong one, not for every one.
    {"BM_GreedyWinRateByBand/iterations:1", "three_star_win_pct", false, 20, "greedy wins over the main levels with three stars, at least (%)"},
    {"BM_GreedyWinRateByBand/iterations:1", "three_star_win_pct", true, 50, "greedy wins over the main levels with three stars, at most (%)"},
    {"BM_HundredLevelsMemory/iterations:1", "growth_mb", true, 1.0,
     "headless, anonymous memory after 100 levels less after 10 (MB)"},
};

// Keeps what the console shows, plus each run's figures for the goal table.
class GoalReporter : public benchmark::ConsoleReporter {
public:
    struct Figures {
        bool error = false;
        std::string message;
        std::map<std::string, double> values;
    };
    std::map<std::string, Figures> runs;

    // Colours only on a terminal, as the library's own console reporter does.
    GoalReporter() : ConsoleReporter(isatty(fileno(stdout)) ? OO_ColorTabular : OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& reports) override {
        ConsoleReporter::ReportRuns(reports);
        for (const Run& r : reports) {
            if (r.run_type != Run::RT_Iteration) continue;
            Figures& f = runs[r.benchmark_name()];
            f.error = r.error_occurred;
            f.message = r.error_message;
            f.values["time_ms"] = r.GetAdjustedRealTime() * MillisecondsPer(r.time_unit);
            for (const auto& [name, counter] : r.counters) f.values[name] = counter.value;
        }
    }

private:
    static double MillisecondsPer(benchmark::TimeUnit unit) {
        switch (unit) {
        case benchmark::kNanosecond: return 1e-6;
        case benchmark::kMicrosecond: return 1e-3;
        case benchmark::kMillisecond: return 1;
        case benchmark::kSecond: return 1e3;
        }
        return 1;
    }
};

// One line per goal ("what|goal|figure|PASS or FAIL"), and one per run that ended in an error, appended to
// $VELMORA_BENCH_GOALS (Bench/GoalTable.sh prints them with the other measurements), else printed.
void WriteGoals(const GoalReporter& reporter) {
    std::string lines;
    char buf[512];
    for (const Goal& g : GOALS) {
        auto it = reporter.runs.find(g.run);
        if (it == reporter.runs.end()) continue; // filtered out of this run
        const auto& f = it->second;
        auto v = f.values.find(g.figure);
        if (f.error || v == f.values.end()) {
            std::snprintf(buf, sizeof buf, "%s|%s %g|error: %s|FAIL\n", g.what, g.atMost ? "<=" : ">=", g.limit,
                          f.message.c_str());
        } else {
            bool ok = g.atMost ? v->second <= g.limit : v->second >= g.limit;
            std::snprintf(buf, sizeof buf, "%s|%s %g|%.3g|%s\n", g.what, g.atMost ? "<=" : ">=", g.limit, v->second,
                          ok ? "PASS" : "FAIL");
        }
        lines += buf;
    }
    int errors = 0;
    for (const auto& [name, f] : reporter.runs) errors += f.error ? 1 : 0;
    std::snprintf(buf, sizeof buf, "benchmarks that ended in an error (full suite)|0|%d|%s\n", errors, errors ? "FAIL" : "PASS");
    lines += buf;
    if (const char* path = std::getenv("VELMORA_BENCH_GOALS"); path && *path) {
        std::ofstream(path, std::ios::app) << lines;
    } else {
        std::printf("\n%s", lines.c_str());
    }
}

} // namespace

int main(int argc, char** argv) {
    Velmora::RegisterProgramIdentity();
    Velmora::Engine::Log::SetConsole(false);
    Velmora::Engine::SetLogCapture(false); // as the program: no run reads the log back
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    GoalReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    WriteGoals(reporter);
    return 0;
}
