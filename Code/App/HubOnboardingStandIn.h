#pragma once
#include "Code/IOnboarding.h"

namespace Velmora {

// The onboarding while the tutorials do not register one: a first launch goes to the hub, as every later
// start does.
class HubOnboardingStandIn : public IOnboarding {
public:
    void Begin() override;
};

} // namespace Velmora
