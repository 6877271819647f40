#pragma once
namespace Velmora {
// Tells the engine what the program is called (window title, data folder, environment variables) and its
// sorting layers in draw order. Every program of the project calls it first thing: the game, its tests,
// benchmarks and tools.
void RegisterProgramIdentity();
} // namespace Velmora
