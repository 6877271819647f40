#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "Code/Data/Level/LevelDatabaseSerializer.h"
#include "Engine/Assets/AssetRoot.h"
#include "tools/levelplay/LevelPlayer.h"

using namespace Velmora;

namespace {
std::string AssetsFolder() {
    if (const char* env = std::getenv("VELMORA_ASSETS")) return env;
    return (std::filesystem::path(__FILE__).parent_path().parent_path() / "Assets").string();
}

constexpr int DEALS_PER_LEVEL = 5;
} // namespace

// The campaign's difficulty curve: a greedy player (a card the rules let go, else a draw; no undo,
// continues or boosters) plays every main level on the real level road in its own game mode, several
// deals each (the deals differ in the random faces and the player's picks), and its win rate is reported
// per band of ten levels, with the share of its wins that earn three stars (the level's results, from its
// star thresholds): the thresholds grade when a strong win earns three stars and a weak one fewer.
static void BM_GreedyWinRateByBand(benchmark::State& state) {
    Engine::AssetRoot::SetRoot(AssetsFolder());
    const auto db = Data::LevelDatabaseSerializer::LoadAsset(Engine::AssetRoot::Root(), Data::LevelDatabaseSerializer::MAIN_LEVEL_DATABASE_PATH);
    struct Band {
        int played = 0, won = 0, cards = 0, levels = 0, threeStars = 0;
    };
    std::vector<Band> bands;
    for (auto _ : state) {
        bands.assign(static_cast<std::size_t>((db->Count() + 9) / 10), Band{});
        int number = 0;
        for (const auto& level : *db) {
            ++number;
            Band& band = bands[static_cast<std::size_t>((number - 1) / 10)];
            ++band.levels;
            band.cards += static_cast<int>(level->BoardCards().size());
            int won = 0;
            for (int deal = 0; deal < DEALS_PER_LEVEL; ++deal) {
                Tools::LevelPlayer player(level, number, 9000u + static_cast<unsigned>(number * 31 + deal));
                const auto result = player.Greedy();
                won += result.Emptied ? 1 : 0;
                band.threeStars += result.Emptied && result.Stars == 3 ? 1 : 0;
            }
            band.played += DEALS_PER_LEVEL;
            band.won += won;
            if (std::getenv("VELMORA_CURVE_LEVELS")) std::printf("%s: %d / %d\n", level->Name().c_str(), won, DEALS_PER_LEVEL);
        }
    }
    std::printf("\nGreedy win rate by band of main levels (%d deals a level)\n", DEALS_PER_LEVEL);
    std::printf("  levels    board cards (mean)   won / played   win rate   wins with three stars\n");
    int won = 0, threeStars = 0;
    for (std::size_t i = 0; i < bands.size(); ++i) {
        const Band& b = bands[i];
        std::printf("  %3zu-%-3zu   %18.1f   %5d / %-6d   %6.0f %%   %6.0f %%\n", i * 10 + 1, i * 10 + static_cast<std::size_t>(b.levels),
                    b.levels ? static_cast<double>(b.cards) / b.levels : 0.0, b.won, b.played,
                    b.played ? 100.0 * b.won / b.played : 0.0, b.won ? 100.0 * b.threeStars / b.won : 0.0);
        state.counters["band" + std::to_string(i + 1) + "_win_pct"] = b.played ? 100.0 * b.won / b.played : 0.0;
        won += b.won;
        threeStars += b.threeStars;
    }
    const double share = won ? 100.0 * threeStars / won : 0.0;
    std::printf("  greedy wins over the main levels that earn three stars: %d of %d (%.0f %%)\n", threeStars, won, share);
    state.counters["three_star_win_pct"] = share;
}
BENCHMARK(BM_GreedyWinRateByBand)->Iterations(1)->Unit(benchmark::kMillisecond);
