/*
 * Builds one entry of the preview row and fills it from a reward item. Build creates the objects
 * and stores the icon and label handles, which SetReward later writes through; a part whose handle
 * is empty is skipped.
 */
#include "Code/UI/Elements/RewardableItemCollectionPreviewPopupEntry.h"

#include "Code/Data/Dictionaries/RewardableItemIconAssetDictionary.h"
#include "Code/Graphics/Palette.h"
#include "Code/Graphics/RewardIcons.h"
#include "Code/UI/Helpers/ViewKit.h"
#include "Engine/UI/LayoutElement.h"

namespace Velmora::UI::Elements {

using Data::Rewards::RewardableItem;
using namespace Engine::UI;

// A decorator supplies its own text. Unlike RewardableItemRenderer::QuantityText, this does not
// ask it about a multiplier symbol.
std::string RewardableItemCollectionPreviewPopupEntry::QuantityText(const RewardableItem& item) {
    if (const auto* decorator = dynamic_cast<const RewardableItem::IRewardableItemDecorator*>(&item))
        return decorator->QuantityString();
    return std::to_string(item.Quantity());
}

void RewardableItemCollectionPreviewPopupEntry::SetReward(const std::shared_ptr<RewardableItem>& reward) {
    // A null reward leaves the entry's icon and text as they were.
    if (!reward) return;
    if (Image* icon = m_IconRenderer.Get()) {
        std::string name;
        // The sprite changes only if a non-empty name is found and yields a sprite; otherwise the
        // icon keeps the one it has.
        if (Data::RewardableItemIconAssetDictionary::TryFetchIconForRewardItem(reward.get(), name) && !name.empty())
            if (auto sprite = Graphics::RewardIcons::Sprite(name)) icon->SetSprite(sprite);
    }
    if (Label* label = m_QuantityLabel.Get()) label->SetText(QuantityText(*reward));
}

RewardableItemCollectionPreviewPopupEntry* RewardableItemCollectionPreviewPopupEntry::Build(RectTransform* parent) {
    auto* root = RectTransform::Create("Entry", parent);
    root->SetSizeDelta({110, 140});
    auto* element = root->Owner().AddComponent<LayoutElement>();
    element->preferredWidth = 110;
    auto* entry = root->Owner().AddComponent<RewardableItemCollectionPreviewPopupEntry>();
    // Measured from the top of a 140 high entry, the icon covers 6 to 96 and the label 98 to 138,
    // so they do not overlap.
    auto* iconRt = ViewKit::Box("Icon", root, {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -6}, {90, 90});
    auto* icon = iconRt->Owner().AddComponent<Image>();
    icon->SetPreserveAspect(true);
    icon->SetRaycastTarget(false);
    entry->m_IconRenderer = icon;
    auto* labelRt = ViewKit::Box("Quantity", root, {0, 0}, {1, 0}, {0.5f, 0}, {0, 2}, {0, 40});
    auto* label = ViewKit::Text(labelRt, "", 32, Graphics::Palette::ACCENT_CREAM, TextAnchor::MiddleCenter, true);
    label->SetRaycastTarget(false);
    entry->m_QuantityLabel = label;
    return entry;
}

} // namespace Velmora::UI::Elements
