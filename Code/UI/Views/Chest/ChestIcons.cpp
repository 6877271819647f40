#include "Code/UI/Views/Chest/ChestIcons.h"

#include <map>
#include <string>

#include "Code/Data/Dictionaries/RewardableItemIconAssetDictionary.h"
#include "Code/Graphics/Palette.h"
#include "Code/Graphics/UIParticleIcons.h"
#include "Code/UI/Helpers/ViewKit.h"
#include "Engine/UI/Image.h"

namespace Velmora::UI {

namespace Palette = Graphics::Palette;

std::shared_ptr<Engine::UI::UiSprite> ChestIcons::For(const Data::Rewards::RewardableItem* item) {
    std::string icon;
    if (!item || !Data::RewardableItemIconAssetDictionary::TryFetchIconForRewardItem(item, icon)) return nullptr;
    // The dictionary's icon names, drawn with the reward particles' art.
    static const std::map<std::string, std::string> particles = {
        {"icon.coin", "particle.Coin"},
        {"icon.heart", "particle.Heart"},
        {"icon.heart_unlimited", "particle.Heart"},
        {"icon.undo", "particle.Undo"},
        {"icon.wildcard", "particle.WildCard"},
        {"icon.continue", "particle.Continue"},
        {"icon.booster_three_wildcards", "particle.Booster_ThreeWildCards"},
        {"icon.booster_clear_faceups", "particle.Booster_ClearFaceUps"},
        {"icon.booster_windmill", "particle.Booster_Windmill"},
        {"icon.random", "particle.Star"},
    };
    const auto it = particles.find(icon);
    return it == particles.end() ? nullptr : Graphics::UIParticleIcons::Sprite(it->second);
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
    card->Owner().SetActive(false);
    return &card->Owner();
}

Engine::SceneObject* ChestIcons::CopyCard(const Engine::SceneObject&, Engine::UI::RectTransform& layout) {
    return BuildCard(layout);
}

} // namespace Velmora::UI
