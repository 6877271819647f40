#include <benchmark/benchmark.h>

#include "Engine/Log/Log.h"

int main(int argc, char** argv) {
    Velmora::Engine::Log::SetConsole(false);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
