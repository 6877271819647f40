/*
 * Forwards the active promotions handler from the start-up's interface to the static
 * GameSessionHandler::Initialize.
 */
#include "Code/App/GameSessionStarter.h"

#include "Code/Game/GameMode/GameSessionHandler.h"

namespace Velmora {

void GameSessionStarter::Initialise(Data::Promotions::IActivePromotionsHandler* promotions) {
    Game::GameSessionHandler::Initialize(promotions);
}

} // namespace Velmora
