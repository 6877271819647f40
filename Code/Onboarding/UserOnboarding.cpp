/*
 * Starts a first launch by creating the onboarding routine and beginning it.
 */
#include "Code/Onboarding/UserOnboarding.h"

#include "Code/Onboarding/UserOboardingRoutine.h"

namespace Velmora {

void UserOnboarding::Begin() { Routine::Create<UserOboardingRoutine>()->Begin(); }

} // namespace Velmora
