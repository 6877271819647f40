/*
 * Looks up reward icons and builds the summary's reward cards. An item is turned into an icon name
 * by the dictionary and the name into a sprite, while a card starts as an empty frame for its user
 * to fill.
 */
#include "Code/UI/Views/Chest/ChestIcons.h"

#include <string>

#include "Code/Data/Dictionaries/RewardableItemIconAssetDictionary.h"
#include "Code/Graphics/Palette.h"
#include "Code/Graphics/RewardIcons.h"
#include "Code/UI/Helpers/ViewKit.h"
#include "Engine/UI/Image.h"

namespace Velmora::UI {

namespace Palette = Graphics::Palette;

std::shared_ptr<Engine::UI::UiSprite> ChestIcons::For(const Data::Rewards::RewardableItem* item) {
    std::string icon;
    // A null result means there is no picture to draw, so callers have to check for it.
    if (!item || !Data::RewardableItemIconAssetDictionary::TryFetchIconForRewardItem(item, icon)) return nullptr;
    return Graphics::RewardIcons::Sprite(icon);
}

Engine::SceneObject* ChestIcons::BuildCard(Engine::UI::RectTransform& parent) {
    auto* card = ViewKit::Centred("RewardCard", &parent, {0, 0}, {260, 320});
    ViewKit::Panel(card, Palette::PANEL, 36)->SetRaycastTarget(false);
    auto* iconRt = ViewKit::Box("Icon", card, {0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {0, -120}, {160, 160});
    auto* icon = iconRt->Owner().AddComponent<Engine::UI::Image>();
    icon->SetPreserveAspect(true);
    icon->SetRaycastTarget(false);
    auto* textRt = ViewKit::Box("Amount", card, {0, 0}, {1, 0}, {0.5f, 0}, {0, 30}, {-30, 80});
    ViewKit::Text(textRt, "", 52, Palette::TEXT_DARK, Engine::UI::TextAnchor::MiddleCenter, true);
    // Starts hidden because it has neither sprite nor amount yet; whoever fills it must also
    // activate it.
    card->Owner().SetActive(false);
    return &card->Owner();
}

// The source card is not read: the result is a fresh, empty and inactive card, without the
// source's icon or amount.
Engine::SceneObject* ChestIcons::CopyCard(const Engine::SceneObject&, Engine::UI::RectTransform& layout) {
    return BuildCard(layout);
}

} // namespace Velmora::UI
