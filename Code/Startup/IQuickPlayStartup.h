#pragma once
#include <memory>

namespace Velmora {
namespace Data::Promotions {
class IActivePromotionsHandler;
}

// A level carried into the game scene to be played at once (the level editor's quick play). When one waits,
// the start-up skips the privacy gate, the landing screen and the hub (or the onboarding) and starts it
// instead. The game's level flow implements it and registers it; with nothing registered none ever waits.
class IQuickPlayStartup {
public:
    virtual ~IQuickPlayStartup() = default;
    virtual bool Pending() = 0;
    // Starts the waiting level; false (logged) when it cannot start, and the start-up opens the hub instead.
    virtual bool Begin(Data::Promotions::IActivePromotionsHandler* promotions) = 0;

    static IQuickPlayStartup* Current();
    static void SetCurrent(std::unique_ptr<IQuickPlayStartup> startup);
};

} // namespace Velmora
