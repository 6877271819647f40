/*
 * Makes the mega card introduction available when the level's contents pass BoardHoldsExactly for
 * the mega card's data model.
 */
#include "Code/Tutorial/TutorialRoutineMegaCardIntroduction.h"

#include "Code/Data/Card/MegaCardModel.h"

namespace Velmora::Game::Tutorial {

bool TutorialRoutineMegaCardIntroduction::RoutineTrigger::Available(const GameModeContents& contents) { return BoardHoldsExactly<Data::Card::MegaCardModel>(contents); }

} // namespace Velmora::Game::Tutorial
