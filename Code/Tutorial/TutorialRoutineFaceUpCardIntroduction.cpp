/*
 * Decides whether a level qualifies by asking BoardHoldsBehaviour for the FaceUp behaviour, not a
 * card class.
 */
#include "Code/Tutorial/TutorialRoutineFaceUpCardIntroduction.h"

namespace Velmora::Game::Tutorial {

bool TutorialRoutineFaceUpCardIntroduction::RoutineTrigger::Available(const GameModeContents& contents) { return BoardHoldsBehaviour(contents, CardBehaviourType::FaceUp); }

} // namespace Velmora::Game::Tutorial
