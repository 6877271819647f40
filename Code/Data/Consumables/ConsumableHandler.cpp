/*
 * Creates one bank of each kind and runs loading and saving over all of them through a single
 * list. A new bank needs a member, an initialiser and an entry in that list, or it is neither
 * loaded nor found by type.
 */
#include "Code/Data/Consumables/ConsumableHandler.h"

namespace Velmora::Data {

ConsumableHandler::ConsumableHandler()
    : m_BankWildcards(std::make_unique<WildCardConsumable>()),
      m_BankUndos(std::make_unique<UndoConsumable>()),
      m_BankContinues(std::make_unique<ContinueConsumable>()),
      m_BankBoosterWindmill(std::make_unique<WindmillBoosterConsumable>()),
      m_BankBoosterThreeWildCards(std::make_unique<ThreeWildCardsBoosterConsumable>()),
      m_BankBoosterClearFaceups(std::make_unique<ClearFaceupsBoosterConsumable>()) {}

std::vector<ConsumableBank*> ConsumableHandler::ConsumableBanks() const {
    // The pointers do not own the banks and stay valid only as long as this handler lives.
    return {m_BankWildcards.get(),       m_BankUndos.get(),
            m_BankContinues.get(),       m_BankBoosterWindmill.get(),
            m_BankBoosterThreeWildCards.get(), m_BankBoosterClearFaceups.get()};
}

Engine::Coroutine ConsumableHandler::Load(const Config::ConfigSource* configSource) {
    // Each bank finishes loading before the next begins.
    for (auto* bank : ConsumableBanks()) co_await bank->Load(configSource);
}

void ConsumableHandler::Save() {
    for (auto* bank : ConsumableBanks()) bank->Save();
}

} // namespace Velmora::Data
