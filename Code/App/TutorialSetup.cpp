/*
 * Installs a newly made TutorialRoutineChooser as the current tutorial chooser, handing over its
 * ownership.
 */
#include "Code/App/TutorialSetup.h"

#include <memory>

#include "Code/Game/GameMode/ITutorialChooser.h"
#include "Code/Tutorial/TutorialRoutineChooser.h"

namespace Velmora {

void RegisterTutorials() { Game::ITutorialChooser::SetCurrent(std::make_unique<Game::Tutorial::TutorialRoutineChooser>()); }

} // namespace Velmora
