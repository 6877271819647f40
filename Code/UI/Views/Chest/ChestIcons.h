#pragma once
#include <memory>

#include "Code/Data/Rewards/RewardableItem.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/UiSprite.h"

namespace Velmora::UI {

// What the chest views draw a reward with, and the summary's reward card.
class ChestIcons {
public:
    // The icon of the item's kind from the reward icon dictionary; none for an empty item or a kind without one.
    static std::shared_ptr<Engine::UI::UiSprite> For(const Data::Rewards::RewardableItem* item);
    // A summary card (an icon child, then a label child) under `parent`, inactive.
    static Engine::SceneObject* BuildCard(Engine::UI::RectTransform& parent);
    // A new card like `card` under `layout`.
    static Engine::SceneObject* CopyCard(const Engine::SceneObject& card, Engine::UI::RectTransform& layout);
};

} // namespace Velmora::UI
