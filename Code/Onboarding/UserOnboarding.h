#pragma once
#include "Code/Startup/IOnboarding.h"

namespace Velmora {

// A first launch plays the onboarding routine (conversation, first level, restoration introduction).
class UserOnboarding : public IOnboarding {
public:
    void Begin() override;
};

} // namespace Velmora
