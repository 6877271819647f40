/*
 * Answers the suit card trigger by passing the level's contents to the board check for
 * SuitCardModel.
 */
#include "Code/Tutorial/TutorialRoutineSuitCardIntroduction.h"

#include "Code/Data/Card/SuitCardModel.h"

namespace Velmora::Game::Tutorial {

bool TutorialRoutineSuitCardIntroduction::RoutineTrigger::Available(const GameModeContents& contents) { return BoardHoldsExactly<Data::Card::SuitCardModel>(contents); }

} // namespace Velmora::Game::Tutorial
