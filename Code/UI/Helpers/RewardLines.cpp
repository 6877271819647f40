/*
 * Draws rewards as an icon with a caption, either as one tile or as a list of rows. Both forms
 * take the picture from IconOf and the words from Caption, so a reward looks and reads the same in
 * each. The images do not take raycasts, which leaves clicks to what lies behind them.
 */
#include "Code/UI/Helpers/RewardLines.h"

#include <algorithm>

#include "Code/Data/Rewards/CoinReward.h"
#include "Code/Data/Rewards/ContinuesConsumableReward.h"
#include "Code/Data/Rewards/LivesReward.h"
#include "Code/Data/Rewards/LivesUnlimitedReward.h"
#include "Code/Data/Rewards/UndoConsumableReward.h"
#include "Code/Data/Rewards/WildCardConsumableReward.h"
#include "Code/Data/Dictionaries/RewardableItemIconAssetDictionary.h"
#include "Code/Graphics/Palette.h"
#include "Code/Graphics/RewardIcons.h"
#include "Code/Graphics/UIParticleIcons.h"
#include "Code/UI/Helpers/ViewKit.h"
#include "Engine/Text/TextFormat.h"

namespace Velmora::UI {

using namespace Data::Rewards;
namespace Palette = Graphics::Palette;

namespace {
std::shared_ptr<Engine::UI::UiSprite> IconOf(const RewardableItem& item) {
    // The reward icon dictionary's art first, as the reward renderers show it.
    std::string iconName;
    // The dictionary must know the reward, give a name, and that name must yield a sprite; if one
    // of these fails, the choice falls through to the icons by reward type.
    if (Data::RewardableItemIconAssetDictionary::TryFetchIconForRewardItem(&item, iconName) && !iconName.empty())
        if (auto sprite = Graphics::RewardIcons::Sprite(iconName)) return sprite;
    if (item.OfRewardType<CoinReward>()) return Graphics::UIParticleIcons::Sprite("particle.Coin");
    if (item.OfRewardType<LivesReward>() || item.OfRewardType<LivesUnlimitedReward>())
        return Graphics::UIParticleIcons::Sprite("particle.Heart");
    if (item.OfRewardType<UndoConsumableReward>()) return Graphics::UIParticleIcons::Sprite("particle.Undo");
    if (item.OfRewardType<WildCardConsumableReward>()) return Graphics::UIParticleIcons::Sprite("particle.WildCard");
    if (item.OfRewardType<ContinuesConsumableReward>()) return Graphics::UIParticleIcons::Sprite("particle.Continue");
    // Reward types not matched above get a gold star.
    return Graphics::UIParticleIcons::Emblem(Palette::ACCENT_GOLD, Engine::UI::IconKind::Star);
}
} // namespace

std::string RewardLines::Caption(const RewardableItem& item) {
    // The name and the quantity text come from the decorator interface, which not every reward
    // needs to implement; the cast gives null for those that do not.
    auto* decorator = dynamic_cast<const RewardableItem::IRewardableItemDecorator*>(&item);
    if (!decorator) return Engine::TextFormat::FormatN0(item.Quantity());
    // Coins show the grouped number without a multiplier sign, so 2500 reads "2,500" and the name.
    // Other rewards use the decorator's own quantity text, with "x" in front when it asks for one.
    if (item.OfRewardType<CoinReward>()) return Engine::TextFormat::FormatN0(item.Quantity()) + " " + decorator->RewardName();
    return (decorator->RenderMultiplierSymbol() ? "x" : "") + decorator->QuantityString() + " " + decorator->RewardName();
}

void RewardLines::BuildTile(Engine::UI::RectTransform* parent, const RewardableItem& item, Engine::Color textColor,
                            float fontSize) {
    if (fontSize <= 0) {
        auto* fill = ViewKit::Fill("Icon", parent);
        auto* image = fill->Owner().AddComponent<Engine::UI::Image>();
        image->SetSprite(IconOf(item));
        image->SetPreserveAspect(true);
        image->SetRaycastTarget(false);
        return;
    }
    // The icon takes what two lines of caption leave of the parent (as laid out, also when stretched), at
    // most 140 units and never wider than the parent.
    const Engine::Rect box = parent->GetRect();
    // A parent without a size yet counts as 300 by 300, so the icon still gets a usable side.
    const float height = box.height > 0 ? box.height : 300;
    const float width = box.width > 0 ? box.width : 300;
    // With font size 32 and a box 200 high and 300 wide, the height leaves 200 - 83.2 - 32 = 84.8
    // and the width 276, so the side is 84.8. A height of 300 would leave 184.8, cut to 140; a
    // height of 120 leaves 4.8, raised to 48.
    const float side = std::clamp(std::min(height - 2.6f * fontSize - 32, width - 24), 48.0f, 140.0f);
    auto* icon = ViewKit::Box("Icon", parent, {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -12}, {side, side});
    auto* image = icon->Owner().AddComponent<Engine::UI::Image>();
    image->SetSprite(IconOf(item));
    image->SetPreserveAspect(true);
    image->SetRaycastTarget(false);
    // Two lines under the icon; a caption that needs more (or a word wider than the tile) is set smaller.
    auto* caption = ViewKit::Box("Caption", parent, {0, 0}, {1, 0}, {0.5f, 0}, {0, 6}, {-20, fontSize * 2.5f});
    auto* label = ViewKit::Text(caption, Caption(item), fontSize, textColor, Engine::UI::TextAnchor::MiddleCenter, true);
    label->SetLineSpacing(0.9f);
    // At font size 32 the text may shrink to 16 to fit its box, which is 80 high.
    label->SetFontSizeRange(fontSize * 0.5f, fontSize);
    label->SetAutoSize(true);
}

void RewardLines::Build(Engine::UI::RectTransform* parent, const Items& items, float rowHeight, float fontSize,
                        Engine::Color textColor) {
    float y = 0;
    for (const auto& item : items) {
        // Skipped before y advances, so an empty entry leaves no gap between rows.
        if (!item) continue;
        // Rows hang from the parent's top edge, so y grows downwards and is negated: at height 100
        // they start at 0, -100, -200. The parent is not resized to hold them.
        auto* row = ViewKit::Box("RewardRow", parent, {0, 1}, {1, 1}, {0.5f, 1}, {0, -y}, {0, rowHeight});
        const float side = rowHeight * 0.8f;
        auto* icon = ViewKit::Box("Icon", row, {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {24, 0}, {side, side});
        auto* image = icon->Owner().AddComponent<Engine::UI::Image>();
        image->SetSprite(IconOf(*item));
        image->SetPreserveAspect(true);
        image->SetRaycastTarget(false);
        auto* caption = ViewKit::Box("Caption", row, {0, 0}, {1, 1}, {0, 0.5f}, {0, 0}, {0, 0});
        // For a row height of 100 the icon is 80 wide and spans 24 to 104, so the caption starts
        // at 120, 16 units clear of it, and ends 12 before the right edge.
        caption->SetOffsetMin({24 + side + 16, 0});
        caption->SetOffsetMax({-12, 0});
        ViewKit::Text(caption, Caption(*item), fontSize, textColor, Engine::UI::TextAnchor::MiddleLeft, true);
        y += rowHeight;
    }
}

} // namespace Velmora::UI
