#pragma once
#include <memory>
#include <string>
#include <vector>

#include "Code/Data/Rewards/RewardableItem.h"
#include "Engine/Math/Color.h"
#include "Engine/UI/RectTransform.h"

namespace Velmora::UI {

// Rewards written as rows of an icon and a caption ("2,500 Coins", "x2 Undos"): the compact listing of the
// purchase and bonus screens.
class RewardLines {
public:
    using Items = std::vector<std::shared_ptr<Data::Rewards::RewardableItem>>;
    // The caption of one reward through its decorator; a reward without one reads as its quantity.
    static std::string Caption(const Data::Rewards::RewardableItem& item);
    // Rows of `rowHeight` from the top of `parent` down, centred; empty entries are skipped.
    // One reward as a tile filling `parent`: a large icon above its caption.
    // Without a caption (fontSize 0) the icon fills the parent.
    static void BuildTile(Engine::UI::RectTransform* parent, const Data::Rewards::RewardableItem& item,
                          Engine::Color textColor, float fontSize = 32);
    static void Build(Engine::UI::RectTransform* parent, const Items& items, float rowHeight, float fontSize,
                      Engine::Color textColor);
};

} // namespace Velmora::UI
