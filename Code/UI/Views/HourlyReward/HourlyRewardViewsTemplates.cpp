// The hourly gift's screens: the claim and wait popups (cream panels like every dialog), and the two
// introduction screens, a dim over the hub with a speech box, on which the hub's gift button stays lit.
#include "Code/Graphics/Palette.h"
#include "Code/Graphics/UIParticleIcons.h"
#include "Code/UI/Helpers/IRewardedVideoButtonBuilder.h"
#include "Code/UI/Views/DialogTemplate.h"
#include "Code/UI/Views/HourlyReward/HourlyRewardViews.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/UiShapes.h"

namespace Velmora::UI {

using namespace Engine;
using namespace Engine::UI;
namespace Palette = Graphics::Palette;

namespace {

// Hangs a 110-high strip 70 below the panel's top, 120 narrower than the panel: 760 wide on an 880
// panel.
void Title(RectTransform* panel, const char* text) {
    auto* rt = ViewKit::Box("Title", panel, {0, 1}, {1, 1}, {0.5f, 1}, {0, -70}, {-120, 110});
    ViewKit::Text(rt, text, 66, Palette::TEXT_DARK, TextAnchor::MiddleCenter, true);
}

// The centre sits 30 in from the top right corner and half the size is 55, so the button sticks
// out 25 past both edges.
void CloseButton(RectTransform* panel, UIView* view) {
    auto* rt = ViewKit::Box("CloseButton", panel, {1, 1}, {1, 1}, {0.5f, 0.5f}, {-30, -30}, {110, 110});
    Button* button = ViewKit::PillButton(rt, "", Palette::ACCENT_CORAL, 40);
    auto* iconRt = ViewKit::Centred("Icon", rt, {0, 0}, {54, 54});
    auto* icon = iconRt->Owner().AddComponent<Engine::UI::Image>();
    icon->SetSprite(UiShapes::Icon(IconKind::Close, 54, Palette::TEXT_LIGHT));
    // Lets presses on the cross reach the button beneath it.
    icon->SetRaycastTarget(false);
    // Close is virtual, so on the claim view this runs its override and the cross does nothing
    // while ForceClaim waits for a claim.
    ViewKit::OnClick(button, view, &UIView::Close);
}

// The y offset runs from the panel's top edge to the icon's centre: -300 with size 260 covers 170
// to 430 below the top. The image is returned so that a caller can tint it.
Engine::UI::Image* Icon(RectTransform* panel, const char* name, float y, float size, std::shared_ptr<UiSprite> sprite) {
    auto* rt = ViewKit::Box(name, panel, {0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {0, y}, {size, size});
    auto* image = rt->Owner().AddComponent<Engine::UI::Image>();
    image->SetSprite(std::move(sprite));
    image->SetPreserveAspect(true);
    image->SetRaycastTarget(false);
    return image;
}

// A dim with a speech box near the top; the box's text is returned.
RectTransform* IntroductionScreen(SceneObject& root, const char* text) {
    // This full-screen rect is what the function returns, and the closing screen hangs its OK
    // button on it.
    RectTransform* rt = ViewKit::FullScreenRoot(root);
    root.AddComponent<CanvasGroup>();
    ViewKit::Dim(rt);
    // Starts 560 below the top and is 300 high, so it ends at 860.
    auto* box = ViewKit::Box("SpeechBox", rt, {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {90, -560}, {760, 300});
    ViewKit::Panel(box, Palette::PANEL, 40);
    ViewKit::Text(ViewKit::Box("Text", box, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-80, -60}), text, 48, Palette::TEXT_DARK,
                  TextAnchor::MiddleCenter, true);
    return rt;
}

} // namespace

// Stacks its parts from both ends of the 1000-high panel: the title, coin and amount are placed
// from the top, the two buttons from the bottom.
HourlyRewardClaimableView* HourlyRewardClaimableView::BuildTemplate(SceneObject& root) {
    DialogTemplate t = DialogTemplate::Make(root, {880, 1000});
    auto* view = root.AddComponent<HourlyRewardClaimableView>();
    Title(t.panel, "Hourly Gift");
    Icon(t.panel, "Coins", -300, 260, UiShapes::Icon(IconKind::Coin, 260, Palette::ACCENT_GOLD));
    auto* amount = ViewKit::Box("Amount", t.panel, {0, 1}, {1, 1}, {0.5f, 0.5f}, {0, -500}, {-120, 110});
    // The "0" stands only until OnViewLoaded writes the payout through this handle.
    view->m_CoinAmountLabel = ViewKit::Text(amount, "0", 96, Palette::ACCENT_GOLD_DARK, TextAnchor::MiddleCenter, true);
    auto* claim = ViewKit::Box("ClaimButton", t.panel, {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 250}, {560, 150});
    ViewKit::OnClick(ViewKit::PillButton(claim, "Collect", Palette::BUTTON_GREEN, 56), view,
                     &HourlyRewardClaimableView::UIEvent_OnClaimButtonPress);
    // Fills 70 to 220 above the panel's bottom, while the collect button starts at 250, which
    // leaves a gap of 30.
    auto* video = ViewKit::Box("VideoButton", t.panel, {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 70}, {560, 150});
    Handle<HourlyRewardClaimableView> self(view);
    // The callback holds a handle because the video may end after the view has gone; in that case
    // nothing is claimed.
    IRewardedVideoButtonBuilder::BuildInto(*video, AD_PLACEMENT, "Double it", [self] {
        if (HourlyRewardClaimableView* v = self.Get()) v->OnRewardedAdWatched();
    });
    CloseButton(t.panel, view);
    return view;
}

HourlyRewardUnavailableView* HourlyRewardUnavailableView::BuildTemplate(SceneObject& root) {
    DialogTemplate t = DialogTemplate::Make(root, {860, 820});
    auto* view = root.AddComponent<HourlyRewardUnavailableView>();
    Title(t.panel, "Hourly Gift");
    // Drawn at 55% alpha, unlike the full-strength coin of the claim popup.
    Icon(t.panel, "Coins", -280, 220, UiShapes::Icon(IconKind::Coin, 220, Palette::ACCENT_GOLD))->SetColor(Color{1, 1, 1, 0.55f});
    ViewKit::Text(ViewKit::Box("Next", t.panel, {0, 1}, {1, 1}, {0.5f, 0.5f}, {0, -450}, {-120, 60}), "Your next gift is ready in", 42,
                  Palette::TEXT_MUTED, TextAnchor::MiddleCenter);
    // Placeholder text until the first pass of CountdownRoutine writes the time left.
    view->m_TimeRemainingText = ViewKit::Text(ViewKit::Box("Time", t.panel, {0, 1}, {1, 1}, {0.5f, 0.5f}, {0, -530}, {-120, 90}),
                                              "00:00", 72, Palette::TEXT_DARK, TextAnchor::MiddleCenter, true);
    auto* ok = ViewKit::Box("OkButton", t.panel, {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 70}, {460, 140});
    // The cast makes the pointer's type match the class that &UIView::Close belongs to.
    ViewKit::OnClick(ViewKit::PillButton(ok, "OK", Palette::BUTTON_GREEN, 56), static_cast<UIView*>(view), &UIView::Close);
    CloseButton(t.panel, view);
    return view;
}

// Adds no button of its own: the player leaves this screen by pressing the borrowed gift, which
// OnPrepareView moves onto it.
HourlyRewardIntroductionView* HourlyRewardIntroductionView::BuildTemplate(SceneObject& root) {
    IntroductionScreen(root, "A gift of coins waits for you every hour.\nTap it to collect!");
    return root.AddComponent<HourlyRewardIntroductionView>();
}

// Unlike the first introduction screen it carries an OK button, since pressing the borrowed gift
// does not close it.
HourlyRewardPostIntroductionView* HourlyRewardPostIntroductionView::BuildTemplate(SceneObject& root) {
    RectTransform* rt = IntroductionScreen(root, "Come back in an hour for the next gift!");
    auto* view = root.AddComponent<HourlyRewardPostIntroductionView>();
    // Its top edge is 900 below the screen's top, 40 under the speech box, and it shares the box's
    // shift of 90 to the right.
    auto* ok = ViewKit::Box("OkButton", rt, {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {90, -900}, {420, 140});
    ViewKit::OnClick(ViewKit::PillButton(ok, "OK", Palette::BUTTON_GREEN, 56), view, &HourlyRewardPostIntroductionView::UIEvent_OnClosePress);
    return view;
}

} // namespace Velmora::UI
