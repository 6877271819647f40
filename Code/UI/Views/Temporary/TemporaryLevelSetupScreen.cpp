/*
 * Opens the level set-up through the temporary session views, ignoring the level number, and
 * counts as open while a "LevelSetup" popup is found.
 */
#include "Code/UI/Views/Temporary/TemporaryLevelSetupScreen.h"

#include "Code/UI/Views/Temporary/TemporaryPopupView.h"
#include "Code/UI/Views/Temporary/TemporarySessionViews.h"

namespace Velmora::UI::Temporary {

ILevelSetupScreen::ViewHandle TemporaryLevelSetupScreen::Open(int) { return TemporarySessionViews::OpenLevelSetup(); }

bool TemporaryLevelSetupScreen::IsOpen() const { return TemporaryPopupView::Find("LevelSetup") != nullptr; }

} // namespace Velmora::UI::Temporary
