#pragma once

namespace Velmora {

// Registers the templates of the level's popups and end screens (level complete, rack-up, out of cards,
// pause, quit confirmation, the simulated rewarded video). From RegisterViews.
void RegisterSessionPopupTemplates();
// Makes the ad stand-in's shows open the simulated rewarded video (the game scene; tests answer shows
// themselves).
void InstallSimulatedRewardedVideo();

} // namespace Velmora
