#include "Code/Game/Card/Special/SpecialCards.h"

#include <memory>

#include "Code/Game/Card/Behaviour/CardBehaviourTypeTable.h"
#include "Code/Game/Card/CardEntity.h"
#include "Code/Game/Card/Kinds/KeyCard.h"
#include "Code/Game/Card/Kinds/LockCard.h"
#include "Code/Game/Card/Kinds/RankShiftRankCard.h"
#include "Code/Game/Card/Special/LockKeyClearBehaviour.h"
#include "Code/Game/Card/Special/RankShiftBehaviour.h"
#include "Code/Game/Card/Special/TwoHitpointBehaviour.h"
#include "Engine/Core/Templates.h"

namespace Velmora::Game::Card {

void SpecialCards::RegisterTemplates() {
    Engine::Templates::Register<TwoHitpointBehaviour>([](Engine::SceneObject& root) { return TwoHitpointBehaviour::BuildTemplate(root); });
    Engine::Templates::Register<RankShiftBehaviour>([](Engine::SceneObject& root) {
        root.SetName("RankShiftBehaviour");
        return root.AddComponent<RankShiftBehaviour>();
    });
    CardBehaviourTypeTable::Register(Data::Card::CardBehaviourType::TwoHitpoints,
                                     [](CardEntity& card) -> CardBehaviour* { return card.AddBehaviour<TwoHitpointBehaviour>(); });
}

void SpecialCards::Prepare(CardEntity& card) {
    if (auto* key = dynamic_cast<KeyCard*>(&card)) key->Options().Behaviour = std::make_shared<LockKeyClearBehaviour>();
    if (auto* lock = dynamic_cast<LockCard*>(&card)) lock->Options().Behaviour = std::make_shared<LockKeyClearBehaviour>();
}

void SpecialCards::AddKindBehaviours(CardEntity& card) {
    if (s_Suppressed == 0 && dynamic_cast<RankShiftRankCard*>(&card)) card.AddBehaviour<RankShiftBehaviour>();
}

} // namespace Velmora::Game::Card
