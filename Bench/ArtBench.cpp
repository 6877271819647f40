#include <benchmark/benchmark.h>

#include "Code/Graphics/CardArt.h"
#include "Code/Audio/SoundDesign.h"
#include "Code/Rendering/Card/CardSpriteLibrary.h"

using namespace Velmora;

// Start-up art: the shared layers plus the 52 rank faces and one of each special kind, as the table
// draws them into textures (goal: well under 200 ms).
static void BM_CardArtStartUpSet(benchmark::State& state) {
    for (auto _ : state) {
        Graphics::CardArt art;
        int pixels = 0;
        for (int suit = 1; suit <= 4; ++suit)
            for (int rank = 1; rank <= 13; ++rank) pixels += art.RankFace(suit, rank).Width();
        pixels += art.WildFace().Width() + art.MegaFace(3, 1, 4, 2).Width() + art.SuitFace(2).Width() + art.ColorFace(true).Width() +
                  art.RankShiftFace(1, 5, 1).Width() + art.LockFace().Width() + art.KeyFace().Width() + art.ExtraFace(3).Width() +
                  art.TornadoFace().Width() + art.WindmillFace().Width();
        benchmark::DoNotOptimize(pixels);
    }
}
BENCHMARK(BM_CardArtStartUpSet)->Unit(benchmark::kMillisecond);

// The library of sprites the card renderers share (glyphs, layers, court figures, base faces), as the first
// dealt card builds it: each part announced at its size, none painted yet.
static void BM_CardSpriteLibrary(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(Velmora::Rendering::CardSpriteLibrary::BuildForBenchmark());
}
BENCHMARK(BM_CardSpriteLibrary)->Unit(benchmark::kMillisecond);

// Every part of that library painted, as if one table drew them all (each is painted when first drawn).
static void BM_CardSpriteLibraryAllPainted(benchmark::State& state) {
    for (auto _ : state) {
        auto library = Velmora::Rendering::CardSpriteLibrary::BuildForBenchmark();
        for (const auto& part : library->Parts()) benchmark::DoNotOptimize(part->GetTexture()->Pixels().data());
    }
}
BENCHMARK(BM_CardSpriteLibraryAllPainted)->Unit(benchmark::kMillisecond);

static void BM_CardArtOneRankFace(benchmark::State& state) {
    Graphics::CardArt art;
    for (auto _ : state) benchmark::DoNotOptimize(art.RankFace(3, 12));
}
BENCHMARK(BM_CardArtOneRankFace)->Unit(benchmark::kMicrosecond);

static void BM_Backdrop(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(Graphics::CardArt::Backdrop());
}
BENCHMARK(BM_Backdrop)->Unit(benchmark::kMillisecond);

static void BM_SoundBank(benchmark::State& state) {
    for (auto _ : state)
        for (const auto& entry : Audio::SoundDesign::Catalogue()) benchmark::DoNotOptimize(entry.make());
}
BENCHMARK(BM_SoundBank)->Unit(benchmark::kMillisecond);
