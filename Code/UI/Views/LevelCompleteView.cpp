/*
 * Builds the level-complete screen in code, prepares it for showing and turns a tap into a skip
 * request. BuildTemplate lays out the widgets and then hands them to the view, the animator and
 * the coin revealer as handles, so those components rely on this wiring and do not look children
 * up by name. OnPrepareView has to run before a tap can do anything, because it sets the skip flag
 * and finds the animator that OnPointerClick stops.
 */
#include "Code/UI/Views/LevelCompleteView.h"

#include "Code/Data/Progression/FunctionalityConditions.h"
#include "Code/Data/ProgressionData.h"
#include "Code/Graphics/Palette.h"
#include "Code/Graphics/UIParticleIcons.h"
#include "Code/UI/Helpers/ViewKit.h"
#include "Code/UI/SessionScreenOverrides.h"
#include "Code/UI/UIViewController.h"
#include "Code/UI/Views/LevelCompleteView_Components/LevelCompleteViewAnimator.h"
#include "Code/UI/Views/LevelCompleteView_Components/LevelCompleteViewCoinRevealer.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/UiShapes.h"

namespace Velmora::UI {

using namespace Engine::UI;
namespace Palette = Graphics::Palette;

namespace {
Image* Icon(RectTransform* rt, IconKind kind, int size, Engine::Color color) {
    auto* image = rt->Owner().AddComponent<Image>();
    image->SetSprite(UiShapes::Icon(kind, size, color));
    image->SetRaycastTarget(false);
    return image;
}
} // namespace

LevelCompleteView* LevelCompleteView::BuildTemplate(Engine::SceneObject& root) {
    RectTransform* rt = ViewKit::FullScreenRoot(root);
    // This is the one image here whose raycast setting is left alone. The panels, icons and texts
    // drawn over it switch theirs off, so they do not take a tap meant for the screen as a whole.
    auto* overlay = ViewKit::Fill("Overlay", rt)->Owner().AddComponent<Image>();
    overlay->SetColor(Palette::PANEL_OVERLAY);

    // The medallion (the screen's character): a gold star on a dark disc in a gold ring. It sits below the
    // game screen's streak meter (which stays on screen: 315 to 445 from the top) with the counter below it.
    auto* character = ViewKit::Centred("Character", rt, {0, 365}, {250, 250});
    Icon(character, IconKind::Circle, 250, Palette::ACCENT_GOLD_DARK);
    // The circles shrink in steps: 250 to 232 leaves a dark gold rim 9 units wide, and 232 to 204
    // leaves a brighter ring 14 units wide.
    Icon(ViewKit::Centred("Ring", character, {0, 0}, {232, 232}), IconKind::Circle, 232, Palette::ACCENT_GOLD);
    Icon(ViewKit::Centred("Disc", character, {0, 0}, {204, 204}), IconKind::Circle, 204, Palette::PANEL_DARK);
    Icon(ViewKit::Centred("Star", character, {0, 5}, {144, 144}), IconKind::Star, 144, Palette::ACCENT_GOLD);
    // The counter the coins fly into.
    auto* counter = ViewKit::Centred("Counter", rt, {0, 140}, {480, 140});
    ViewKit::Panel(counter, Palette::PANEL_DARK, 70, true)->SetRaycastTarget(false);
    auto* coinIcon = ViewKit::Box("CoinIcon", counter, {0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}, {80, 0}, {104, 104});
    Icon(coinIcon, IconKind::Coin, 104, Palette::ACCENT_GOLD);
    // Stretched over the counter and then narrowed: 480 - 180 leaves 300 units, shifted 60 to the
    // right, so the text area runs from 150 to 450 and clears the coin icon, which ends at 132.
    auto* label = ViewKit::Box("Label", counter, {0, 0}, {1, 1}, {0.5f, 0.5f}, {60, 0}, {-180, 0});
    Label* coinLabel = ViewKit::Text(label, "0", 72, Palette::ACCENT_CREAM, TextAnchor::MiddleCenter, true);
    coinLabel->SetRaycastTarget(false);

    // The row the reveal coins pop up on, and under it the title the reveal fills in: a gold ribbon that
    // grows from the left behind its caption, and leaves when the coins have flown.
    auto* row = ViewKit::Centred("CoinRow", rt, {0, 0}, {860, 70});
    auto* revealer = row->Owner().AddComponent<Elements::LevelCompleteViewCoinRevealer>();
    revealer->m_PositionTarget = coinIcon;
    auto* ribbon = ViewKit::Box("Title", row, {0.5f, 0}, {0.5f, 0}, {0.5f, 1}, {0, -24}, {440, 64});
    // Painted at its own size, so its round ends are not stretched by the fill.
    auto* fill = ribbon->Owner().AddComponent<Image>();
    fill->SetSprite(UiShapes::RoundedPanel(440, 64, 32, Palette::ACCENT_GOLD));
    fill->SetRaycastTarget(false);
    fill->SetType(Image::Type::Filled);
    fill->SetFillMethod(Image::FillMethod::Horizontal);
    fill->SetFillAmount(0);
    revealer->m_TitleFade = fill->Owner().AddComponent<Elements::UIFadableImage>();
    ViewKit::Text(ViewKit::Fill("Caption", ribbon), "Coins won", 40, Palette::TEXT_DARK, TextAnchor::MiddleCenter, true)
        ->SetRaycastTarget(false);

    // The banner that drops in and leaves again.
    auto* banner = ViewKit::Box("Banner", rt, {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -170}, {900, 210});
    ViewKit::Panel(banner, Palette::ACCENT_GOLD, 60, true)->SetRaycastTarget(false);
    auto* bannerInner = ViewKit::Box("Inner", banner, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-24, -24});
    ViewKit::Panel(bannerInner, Palette::ACCENT_GOLD_DARK, 50, false)->SetRaycastTarget(false);
    ViewKit::Text(ViewKit::Fill("Title", banner), "Level Complete!", 86, Palette::TEXT_LIGHT, TextAnchor::MiddleCenter, true)
        ->SetRaycastTarget(false);

    auto* skip = ViewKit::Box("TapToSkip", rt, {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 150}, {700, 80});
    ViewKit::Text(skip, "Tap to skip", 44, Palette::ACCENT_CREAM.WithAlpha(0.8f), TextAnchor::MiddleCenter, false)
        ->SetRaycastTarget(false);

    auto* view = root.AddComponent<LevelCompleteView>();
    view->m_TapToSkipTitle.Reset(&skip->Owner());
    view->m_CoinTarget.Reset(coinIcon);
    auto* animator = root.AddComponent<Animation::LevelCompleteViewAnimator>();
    animator->m_OverlayImage.Reset(overlay);
    animator->m_TransformBanner.Reset(banner);
    animator->m_TransformCharacter.Reset(character);
    animator->m_CoinRevealer.Reset(revealer);
    animator->m_CoinIcon.Reset(coinIcon);
    animator->m_CoinLabel.Reset(coinLabel);
    return view;
}

// The canvases are updated first because the coin target's position is read once and kept; read
// earlier, it could predate the layout. CoinTarget() goes on returning this stored value even if
// the counter moves later.
void LevelCompleteView::OnPrepareView() {
    Canvas::ForceUpdateCanvases();
    if (m_CoinTarget) m_CoinPosition = m_CoinTarget->Position();
    SessionScreenOverrides::MakeRoomOnGameScreen(this);
    m_TapToSkipAvailable = Data::ProgressionData::FetchFunctionalityConditionStatus<Data::Progression::TapToSkipFunctionalityUnlock>();
    if (!m_TapToSkipAvailable && m_TapToSkipTitle) m_TapToSkipTitle->SetActive(false);
    auto* animator = Owner().GetComponent<Animation::LevelCompleteViewAnimator>();
    // Without the animator m_ViewAnimator is not set here, and a tap then raises OnWantsSkip
    // without stopping anything.
    if (!animator) {
        Engine::Log::Error("failed to resolve expected LevelCompleteViewAnimator component reference");
        return;
    }
    m_ViewAnimator.Reset(animator);
}

// Stopping the animator cuts Entry at its current wait, so an unfinished entry does not reach its
// completion call and OnWantsSkip is the signal that remains. The revealer's routines are started
// on the revealer, not on the animator.
void LevelCompleteView::OnPointerClick(PointerEventData&) {
    if (!m_TapToSkipAvailable) return;
    if (auto* animator = m_ViewAnimator.Get()) animator->StopAllCoroutines();
    // Cleared before the callback, so a second tap, or one that arrives while the callback runs,
    // returns at the first check.
    m_TapToSkipAvailable = false;
    if (OnWantsSkip) OnWantsSkip();
}

} // namespace Velmora::UI
