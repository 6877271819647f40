#pragma once
#include "Code/Startup/IGameSessionStarter.h"

namespace Velmora {

// Hands the promotions to the game session handler.
class GameSessionStarter : public IGameSessionStarter {
public:
    void Initialise(Data::Promotions::IActivePromotionsHandler* promotions) override;
};

} // namespace Velmora
