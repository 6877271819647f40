/*
 * Answers the trigger by looking for a behaviour, TwoHitpoints, rather than for a card model type.
 */
#include "Code/Tutorial/TutorialRoutineTwoHitpointIntroduction.h"

namespace Velmora::Game::Tutorial {

bool TutorialRoutineTwoHitpointIntroduction::RoutineTrigger::Available(const GameModeContents& contents) { return BoardHoldsBehaviour(contents, CardBehaviourType::TwoHitpoints); }

} // namespace Velmora::Game::Tutorial
