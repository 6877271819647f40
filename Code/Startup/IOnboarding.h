#pragma once
#include <memory>

namespace Velmora {

// What a first launch begins after the install event: the onboarding, not awaited. The tutorials implement
// it and register it; the game's set-up registers a stand-in that takes a first launch to the hub as every
// later start does, and with nothing registered at all the start-up only logs.
class IOnboarding {
public:
    virtual ~IOnboarding() = default;
    virtual void Begin() = 0;

    // The registered onboarding, or the one that only logs.
    static IOnboarding& Current();
    // Registers the onboarding; null puts the logging one back.
    static void SetCurrent(std::unique_ptr<IOnboarding> onboarding);
};

} // namespace Velmora
