/*
 * Begins the onboarding by opening the hub directly, with no promotions handler and the default
 * fade.
 */
#include "Code/App/HubOnboardingStandIn.h"

#include "Code/IStartupScreens.h"
#include "Code/UI/UIViewAnimator.h"

namespace Velmora {

void HubOnboardingStandIn::Begin() { IStartupScreens::Current().OpenHub(nullptr, UI::UIViewAnimator::DefaultFadeDuration); }

} // namespace Velmora
