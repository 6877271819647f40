#pragma once
namespace Velmora {
inline constexpr const char* GAME_SCENE = "Velmora (game)";
inline constexpr const char* EDITOR_SCENE = "Velmora (editor)";
// Registers the game's scenes and templates with the engine.
void RegisterGameScenes();
} // namespace Velmora
