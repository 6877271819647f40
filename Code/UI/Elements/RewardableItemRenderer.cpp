/*
 * Shows a reward item as an icon with a quantity text. SetItem keeps the item and hands it to the
 * virtual OnRenderReward, which a subclass can replace; the base version writes to whichever of
 * the two handles are set. Build creates a renderer with both parts, and DefaultTemplate wraps it
 * for callers that make renderers on demand.
 */
#include "Code/UI/Elements/RewardableItemRenderer.h"

#include "Code/Data/Dictionaries/RewardableItemIconAssetDictionary.h"
#include "Code/Graphics/Palette.h"
#include "Code/Graphics/RewardIcons.h"
#include "Code/UI/Helpers/ViewKit.h"

namespace Velmora::UI::Elements {

using Data::Rewards::RewardableItem;
using namespace Engine::UI;

void RewardableItemRenderer::SetItem(std::shared_ptr<RewardableItem> item) {
    m_Item = std::move(item);
    if (m_Item) OnRenderReward(*m_Item);
}

// A plain item with quantity 5 gives "x5", while a decorator decides for itself whether the "x"
// goes in front. The parentheses around the conditional are needed: without them the text would be
// joined only to the empty branch, and a decorator with the symbol would show a bare "x".
std::string RewardableItemRenderer::QuantityText(const RewardableItem& item) {
    if (const auto* decorator = dynamic_cast<const RewardableItem::IRewardableItemDecorator*>(&item))
        return (decorator->RenderMultiplierSymbol() ? "x" : "") + decorator->QuantityString();
    return "x" + std::to_string(item.Quantity());
}

void RewardableItemRenderer::OnRenderReward(const RewardableItem& item) {
    if (Label* label = m_QuantityLabel.Get()) label->SetText(QuantityText(item));
    if (Image* icon = m_IconRenderer.Get()) {
        // The dictionary is loaded on first use and kept for the process.
        std::string iconName;
        // An item with no icon name or no sprite leaves the former sprite in place.
        if (Data::RewardableItemIconAssetDictionary::TryFetchIconForRewardItem(&item, iconName) && !iconName.empty())
            if (auto sprite = Graphics::RewardIcons::Sprite(iconName)) icon->SetSprite(sprite);
    }
}

RewardableItemRenderer* RewardableItemRenderer::Build(RectTransform* parent, float iconSize, float fontSize,
                                                      Engine::Color textColor, bool quantityBeside) {
    // For an icon of 120 and a font of 40, the root is 248 by 120 with the quantity beside (120 +
    // 128) and 156 by 172 with it beneath (120 + 52).
    const Engine::Vector2 size = quantityBeside ? Engine::Vector2{iconSize + fontSize * 3.2f, iconSize}
                                                : Engine::Vector2{iconSize * 1.3f, iconSize + fontSize * 1.3f};
    auto* root = RectTransform::Create("RewardableItem", parent);
    root->SetSizeDelta(size);
    auto* renderer = root->Owner().AddComponent<RewardableItemRenderer>();

    auto* iconRt = quantityBeside ? ViewKit::Box("Icon", root, {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {0, 0}, {iconSize, iconSize})
                                  : ViewKit::Box("Icon", root, {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, 0}, {iconSize, iconSize});
    auto* icon = iconRt->Owner().AddComponent<Image>();
    icon->SetPreserveAspect(true);
    icon->SetRaycastTarget(false);
    renderer->m_IconRenderer = Engine::Handle<Image>(icon);

    // Beside the icon, the label stretches with the root and starts 12 past the icon: in a root
    // 248 wide it begins at 132 and is 116 wide. Beneath it, a font of 40 gives a strip 50 high,
    // which fits the 52 left under the icon.
    auto* labelRt = quantityBeside
                        ? ViewKit::Box("Quantity", root, {0, 0}, {1, 1}, {0, 0.5f}, {iconSize + 12, 0}, {-(iconSize + 12), 0})
                        : ViewKit::Box("Quantity", root, {0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, fontSize * 1.25f});
    auto* label = ViewKit::Text(labelRt, "", fontSize, textColor,
                                quantityBeside ? TextAnchor::MiddleLeft : TextAnchor::MiddleCenter, true);
    label->SetRaycastTarget(false);
    renderer->m_QuantityLabel = Engine::Handle<Label>(label);
    return renderer;
}

RewardableItemRenderer::Template RewardableItemRenderer::DefaultTemplate(float iconSize, float fontSize) {
    // The sizes are captured by value, so the template stays usable after this call returns.
    return [iconSize, fontSize](RectTransform* parent) {
        return Build(parent, iconSize, fontSize, Graphics::Palette::TEXT_DARK);
    };
}

} // namespace Velmora::UI::Elements
