/*
 * Opens the main-track level set-up for the hub and tells whether one is in the view stack.
 */
#include "Code/UI/Views/LevelSetupView_Components/LevelSetupScreen.h"

#include "Code/Game/GameMode/Transitions/DefaultTransitionHandler.h"
#include "Code/UI/Helpers/CommonViewBuilder.h"

namespace Velmora::UI {

ILevelSetupScreen::ViewHandle LevelSetupScreen::Open(int) {
    LevelSetupView* view = CommonViewBuilder::CreateDefaultLevelSetupView<Game::DefaultTransitionHandler>(Services::GameSessionContext::main);
    // The handle refers to the view's scene object; it is empty when no view was created.
    return view ? ViewHandle(&view->Owner()) : ViewHandle();
}

bool LevelSetupScreen::IsOpen() const { return UIViewController::HasViewInStack<LevelSetupView>(); }

} // namespace Velmora::UI
