#pragma once
#include <functional>
#include <memory>

#include "Code/Data/Rewards/RewardableItem.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Engine/Math/Vector.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/RectTransform.h"

namespace Velmora::UI::Elements {

// Shows one reward: its kind's icon and its quantity ("x3", or the reward's own quantity text).
class RewardableItemRenderer : public Engine::Component {
public:
    // How a screen makes a fresh renderer under a parent (a clone of its authored template).
    using Template = std::function<RewardableItemRenderer*(Engine::UI::RectTransform* parent)>;

    Engine::Handle<Engine::UI::Image> m_IconRenderer;   // optional
    Engine::Handle<Engine::UI::Label> m_QuantityLabel;  // optional

    void SetItem(std::shared_ptr<Data::Rewards::RewardableItem> item);
    const std::shared_ptr<Data::Rewards::RewardableItem>& Item() const { return m_Item; }

    // The game's look: an icon of `iconSize` with its quantity in bold beneath (or beside it, `inline`).
    static RewardableItemRenderer* Build(Engine::UI::RectTransform* parent, float iconSize, float fontSize,
                                         Engine::Color textColor, bool quantityBeside = false);
    static Template DefaultTemplate(float iconSize = 120, float fontSize = 40);

    // The text a quantity label shows for an item.
    static std::string QuantityText(const Data::Rewards::RewardableItem& item);

protected:
    virtual void OnRenderReward(const Data::Rewards::RewardableItem& item);

private:
    std::shared_ptr<Data::Rewards::RewardableItem> m_Item;
};

} // namespace Velmora::UI::Elements
