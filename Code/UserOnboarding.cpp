/*
 * Begin creates a new onboarding routine and starts it at once.
 */
#include "Code/UserOnboarding.h"

#include "Code/UserOboardingRoutine.h"

namespace Velmora {

void UserOnboarding::Begin() { Routine::Create<UserOboardingRoutine>()->Begin(); }

} // namespace Velmora
