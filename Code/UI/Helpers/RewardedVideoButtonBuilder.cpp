/*
 * Assembles a rewarded-ad button: one object carries the Button, the RewardedAdButton and the
 * graphic that takes clicks, and four child looks hang below it as render states. The looks differ
 * only in name, caption and colour, and the first alone shows the caller's caption.
 */
#include "Code/UI/Helpers/RewardedVideoButtonBuilder.h"

#include "Code/Graphics/Palette.h"
#include "Code/Graphics/UIParticleIcons.h"
#include "Code/UI/Elements/RewardedAdButton.h"
#include "Code/UI/Helpers/ViewKit.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/UiShapes.h"

namespace Velmora::UI {

using namespace Engine::UI;
namespace Palette = Graphics::Palette;

namespace {

// Builds one look filling the parent and returns its object for the render states. Its panel, icon
// and text ignore raycasts, so clicks go to the button's own graphic whichever look is showing.
Engine::SceneObject* Look(RectTransform& parent, const char* name, const std::string& caption, Engine::Color color) {
    auto* rt = ViewKit::Fill(name, &parent);
    ViewKit::Panel(rt, color, 75, true)->SetRaycastTarget(false);
    auto* icon = ViewKit::Box("Icon", rt, {0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}, {70, 0}, {84, 84});
    auto* image = icon->Owner().AddComponent<Image>();
    image->SetSprite(Graphics::UIParticleIcons::Emblem(Palette::PANEL_DARK, IconKind::ArrowRight));
    image->SetRaycastTarget(false);
    // The icon spans 28 to 112 from the left. The caption is 140 narrower than the button and
    // shifted right by 45, so it runs from 115 to 25 before the right edge, just clear of the
    // icon.
    ViewKit::Text(ViewKit::Box("Caption", rt, {0, 0}, {1, 1}, {0.5f, 0.5f}, {45, 0}, {-140, 0}), caption, 46,
                  Engine::Color::White(), TextAnchor::MiddleCenter, true)
        ->SetRaycastTarget(false);
    return &rt->Owner();
}

} // namespace

void RewardedVideoButtonBuilder::Build(RectTransform& parent, const std::string& placement, const std::string& caption,
                                       std::function<void()> onWatched) {
    auto* rt = ViewKit::Fill("RewardedVideoButton", &parent);
    auto* button = rt->Owner().AddComponent<Button>();
    auto* ad = rt->Owner().AddComponent<Elements::RewardedAdButton>();
    // Both platforms use the same placement name.
    ad->m_PlacementAndroid = placement;
    ad->m_PlacementIOS = placement;
    ad->m_RenderStates = {Engine::Handle<Engine::SceneObject>(Look(*rt, "Default", caption, Palette::BUTTON_BLUE)),
                          Engine::Handle<Engine::SceneObject>(Look(*rt, "Loading", "Loading...", Palette::BUTTON_BLUE)),
                          Engine::Handle<Engine::SceneObject>(Look(*rt, "Unavailable", "No video", Palette::BUTTON_DISABLED)),
                          Engine::Handle<Engine::SceneObject>(Look(*rt, "Claimed", "Watched", Palette::BUTTON_DISABLED))};
    // A button needs a graphic to be hit, and the looks take no raycasts; this clear image covers
    // the whole button without being seen.
    auto* hit = rt->Owner().AddComponent<Image>();
    hit->SetColor(Engine::Color::Clear());
    button->SetTargetGraphic(hit);
    ad->SetOnWatched(std::move(onWatched));
}

} // namespace Velmora::UI
