/*
 * Makes the rank-shift introduction available when the level's contents pass BoardHoldsExactly for
 * the rank-shift card's data model.
 */
#include "Code/Tutorial/TutorialRoutineRankShiftRankCardIntroduction.h"

#include "Code/Data/Card/RankShiftRankCardModel.h"

namespace Velmora::Game::Tutorial {

bool TutorialRoutineRankShiftRankCardIntroduction::RoutineTrigger::Available(const GameModeContents& contents) { return BoardHoldsExactly<Data::Card::RankShiftRankCardModel>(contents); }

} // namespace Velmora::Game::Tutorial
