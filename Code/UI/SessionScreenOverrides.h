#pragma once
#include "Engine/Math/Vector.h"

namespace Velmora::UI {

class UIView;

// What the level's popups and end screens ask of the game screen (the in-level HUD beneath them): to make
// room for them (it hides its buttons and balance), where its score bar's fill ends (the stars of the
// leftover rack cards fly there), and to take each arriving star. Answered by the game view once it is
// the HUD; until then the HUD stand-in has no room to make, its score sits at the top centre of the
// screen, and it takes no stars.
class SessionScreenOverrides {
public:
    static void MakeRoomOnGameScreen(UIView* source);
    // Screen position (pixels, origin bottom left) of the score bar's fill end.
    static Engine::Vector3 ScoreProgressScreenPosition();
    static void OnStarParticleReceived();
};

} // namespace Velmora::UI
