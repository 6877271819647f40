#pragma once
#include "Engine/Math/Vector.h"

namespace Velmora::UI {

class LevelCompleteRackupView;
class LevelCompleteView;

// What the end-of-level screens ask of the game screen (the level's HUD beneath them), when one is open:
// to make room for them (the level-complete screen keeps the table and the score bar in view; the rack-up
// screen takes the whole screen), where its score bar's fill ends (the stars of the leftover rack cards fly
// there), and to take each arriving star. Without a game screen they answer nothing, and the stars fly to
// the top centre of the screen.
class SessionScreenOverrides {
public:
    static void MakeRoomOnGameScreen(LevelCompleteView* source);
    static void MakeRoomOnGameScreen(LevelCompleteRackupView* source);
    // Screen position (pixels, origin bottom left) of the score bar's fill end.
    static Engine::Vector3 ScoreProgressScreenPosition();
    static void OnStarParticleReceived();
};

} // namespace Velmora::UI
