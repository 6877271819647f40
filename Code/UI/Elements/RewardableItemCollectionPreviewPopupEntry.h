#pragma once
#include <functional>
#include <memory>

#include "Code/Data/Rewards/RewardableItem.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/RectTransform.h"

namespace Velmora::UI::Elements {

// One reward of a preview row: its icon and its quantity ("250", or the reward's own text; no "x").
class RewardableItemCollectionPreviewPopupEntry : public Engine::Component {
public:
    using Template = std::function<RewardableItemCollectionPreviewPopupEntry*(Engine::UI::RectTransform* parent)>;

    Engine::Handle<Engine::UI::Image> m_IconRenderer;
    Engine::Handle<Engine::UI::Label> m_QuantityLabel;

    Engine::UI::Image* IconRenderer() const { return m_IconRenderer.Get(); }
    Engine::UI::Label* QuantityLabel() const { return m_QuantityLabel.Get(); }
    void SetReward(const std::shared_ptr<Data::Rewards::RewardableItem>& reward);

    static std::string QuantityText(const Data::Rewards::RewardableItem& item);
    // The game's look: an icon over its quantity.
    static RewardableItemCollectionPreviewPopupEntry* Build(Engine::UI::RectTransform* parent);
};

} // namespace Velmora::UI::Elements
