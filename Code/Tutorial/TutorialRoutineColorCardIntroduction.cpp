/*
 * Decides whether a level qualifies by handing its contents to BoardHoldsExactly for the
 * ColorCardModel record type.
 */
#include "Code/Tutorial/TutorialRoutineColorCardIntroduction.h"

#include "Code/Data/Card/ColorCardModel.h"

namespace Velmora::Game::Tutorial {

bool TutorialRoutineColorCardIntroduction::RoutineTrigger::Available(const GameModeContents& contents) { return BoardHoldsExactly<Data::Card::ColorCardModel>(contents); }

} // namespace Velmora::Game::Tutorial
