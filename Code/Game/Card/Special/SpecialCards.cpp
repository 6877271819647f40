#include "Code/Game/Card/Special/SpecialCards.h"

#include <memory>

#include "Code/Game/Card/Kinds/KeyCard.h"
#include "Code/Game/Card/Kinds/LockCard.h"
#include "Code/Game/Card/Special/LockKeyClearBehaviour.h"

namespace Velmora::Game::Card {

void SpecialCards::RegisterTemplates() {}

void SpecialCards::Prepare(CardEntity& card) {
    if (auto* key = dynamic_cast<KeyCard*>(&card)) key->Options().Behaviour = std::make_shared<LockKeyClearBehaviour>();
    if (auto* lock = dynamic_cast<LockCard*>(&card)) lock->Options().Behaviour = std::make_shared<LockKeyClearBehaviour>();
}

} // namespace Velmora::Game::Card
