/*
 * Registers the template builders of the popups and end screens that belong to a level, and
 * separately switches ad shows to the simulated video view. Registration only records how to build
 * each view; none is opened here.
 */
#include "Code/App/SessionPopupsSetup.h"

#include "Code/App/ViewsSetup.h"
#include "Code/UI/Views/GameQuitConfirmationView.h"
#include "Code/UI/Views/LevelCompleteRackupView.h"
#include "Code/UI/Views/LevelCompleteView.h"
#include "Code/UI/Views/OutOfCardsView.h"
#include "Code/UI/Views/PauseView.h"
#include "Code/UI/Views/SimulatedRewardedVideoView.h"

namespace Velmora {

void RegisterSessionPopupTemplates() {
    RegisterViewTemplate<UI::LevelCompleteView>(&UI::LevelCompleteView::BuildTemplate);
    RegisterViewTemplate<UI::LevelCompleteRackupView>(&UI::LevelCompleteRackupView::BuildTemplate);
    RegisterViewTemplate<UI::OutOfCardsView>(&UI::OutOfCardsView::BuildTemplate);
    RegisterViewTemplate<UI::PauseView>(&UI::PauseView::BuildTemplate);
    RegisterViewTemplate<UI::GameQuitConfirmationView>(&UI::GameQuitConfirmationView::BuildTemplate);
    RegisterViewTemplate<UI::SimulatedRewardedVideoView>(&UI::SimulatedRewardedVideoView::BuildTemplate);
}

} // namespace Velmora

namespace Velmora {

// Kept apart from the templates, so a caller can register the video view's template and still
// answer ad shows by other means.
void InstallSimulatedRewardedVideo() { UI::SimulatedRewardedVideoView::Install(); }

} // namespace Velmora
