/*
 * Decides whether a level qualifies by handing its contents to BoardHoldsExactly for the
 * ExtraCardModel record type.
 */
#include "Code/Tutorial/TutorialRoutineExtraCardIntroduction.h"

#include "Code/Data/Card/ExtraCardModel.h"

namespace Velmora::Game::Tutorial {

bool TutorialRoutineExtraCardIntroduction::RoutineTrigger::Available(const GameModeContents& contents) { return BoardHoldsExactly<Data::Card::ExtraCardModel>(contents); }

} // namespace Velmora::Game::Tutorial
