#pragma once
#include "Code/IOnboarding.h"

namespace Velmora {

// A first launch plays the onboarding routine (conversation, first level, restoration introduction).
class UserOnboarding : public IOnboarding {
public:
    void Begin() override;
};

} // namespace Velmora
