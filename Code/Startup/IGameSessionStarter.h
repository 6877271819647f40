#pragma once
#include <memory>

namespace Velmora {
namespace Data::Promotions {
class IActivePromotionsHandler;
}

// How the start-up hands the promotions to the game session, once, after the data sources are loaded. The
// game session implements it and registers it; with nothing registered the start-up only logs.
class IGameSessionStarter {
public:
    virtual ~IGameSessionStarter() = default;
    virtual void Initialise(Data::Promotions::IActivePromotionsHandler* promotions) = 0;

    static IGameSessionStarter& Current();
    static void SetCurrent(std::unique_ptr<IGameSessionStarter> starter);
};

} // namespace Velmora
