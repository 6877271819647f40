#pragma once

namespace Velmora {

// Registers the templates of the level's popups and end screens (level complete, rack-up, out of cards,
// pause, quit confirmation, the simulated rewarded video). From RegisterViews.
void RegisterSessionPopupTemplates();

} // namespace Velmora
