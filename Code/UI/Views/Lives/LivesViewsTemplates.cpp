// The three lives popups: a cream panel with a title, a big heart carrying the count, a line of status and
// the popup's actions; a round close button sits on the panel's upper right corner.
#include "Code/Graphics/Palette.h"
#include "Code/Graphics/UIParticleIcons.h"
#include "Code/UI/Helpers/IRewardedVideoButtonBuilder.h"
#include "Code/UI/Views/DialogTemplate.h"
#include "Code/UI/Views/Lives/LivesEmptyView.h"
#include "Code/UI/Views/Lives/LivesFullView.h"
#include "Code/UI/Views/Lives/LivesStatusView.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/UiShapes.h"

namespace Velmora::UI {

using namespace Engine;
using namespace Engine::UI;
namespace Palette = Graphics::Palette;

namespace {

// Width and height shared by the full and status popups; the empty one keeps the width but is
// taller.
constexpr Vector2 PANEL{880, 980};

// Stretches with the panel less 120, so 760 wide on a panel of 880. The label is returned for
// views that change their title later.
Label* Title(RectTransform* panel, const char* text) {
    auto* rt = ViewKit::Box("Title", panel, {0, 1}, {1, 1}, {0.5f, 1}, {0, -70}, {-120, 110});
    return ViewKit::Text(rt, text, 66, Palette::TEXT_DARK, TextAnchor::MiddleCenter, true);
}

// The view and the handler have to agree on one type V, so a handler of a base class needs the
// view cast to that base.
template <class V>
void CloseButton(RectTransform* panel, V* view, void (V::*handler)()) {
    // Centred 30 in from the corner with a half size of 55, so it sticks out 25 past both edges.
    auto* rt = ViewKit::Box("CloseButton", panel, {1, 1}, {1, 1}, {0.5f, 0.5f}, {-30, -30}, {110, 110});
    Button* button = ViewKit::PillButton(rt, "", Palette::ACCENT_CORAL, 40);
    auto* iconRt = ViewKit::Centred("Icon", rt, {0, 0}, {54, 54});
    auto* icon = iconRt->Owner().AddComponent<Engine::UI::Image>();
    icon->SetSprite(UiShapes::Icon(IconKind::Close, 54, Palette::TEXT_LIGHT));
    icon->SetRaycastTarget(false);
    ViewKit::OnClick(button, view, handler);
}

// The big heart with the count written over it; returns the count's label.
Label* Heart(RectTransform* panel, float y, RectTransform** heartRt = nullptr) {
    // The y is the heart's centre measured from the panel's top edge, hence the negative values
    // passed in.
    auto* rt = ViewKit::Box("Heart", panel, {0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {0, y}, {280, 280});
    auto* image = rt->Owner().AddComponent<Engine::UI::Image>();
    image->SetSprite(UiShapes::Icon(IconKind::Heart, 280, Palette::GLYPH_RED));
    image->SetRaycastTarget(false);
    // Handed out only on request, for a caller that needs the heart's place as well as its label.
    if (heartRt) *heartRt = rt;
    auto* countRt = ViewKit::Box("Count", rt, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 8}, {0, 0});
    return ViewKit::Text(countRt, "0", 110, Palette::TEXT_LIGHT, TextAnchor::MiddleCenter, true);
}

// One centred row of text across the panel, with y at its middle. It starts empty; the caller or
// the view's refresh writes the text.
Label* Line(const char* name, RectTransform* panel, float y, float height, float size, Color color, bool bold = false) {
    auto* rt = ViewKit::Box(name, panel, {0, 1}, {1, 1}, {0.5f, 0.5f}, {0, y}, {-120, height});
    return ViewKit::Text(rt, "", size, color, TextAnchor::MiddleCenter, bold);
}

} // namespace

LivesEmptyView* LivesEmptyView::BuildTemplate(SceneObject& root) {
    // Two stacked buttons need the extra height. The refill button's top is 250 + 150 = 400 above
    // the bottom, and the time line's lower edge is 1080 - 615 = 465 above it; with a height of
    // 980 that edge would be at 365 and run into the button.
    DialogTemplate t = DialogTemplate::Make(root, {PANEL.x, 1080});
    auto* view = root.AddComponent<LivesEmptyView>();
    Title(t.panel, "Out of Lives");
    RectTransform* heart = nullptr;
    view->m_LabelCount = Heart(t.panel, -330, &heart);
    // Bought hearts start their flight from the big heart.
    view->m_ParticlesOrigin = heart;
    Line("NextLife", t.panel, -520, 60, 40, Palette::TEXT_MUTED)->SetText("Next life in");
    view->m_LabelTime = Line("Time", t.panel, -580, 70, 52, Palette::TEXT_DARK, true);

    // Refill: every life for coins.
    auto* refill = ViewKit::Box("RefillButton", t.panel, {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 250}, {600, 150});
    Label* refillCaption = nullptr;
    ViewKit::OnClick(ViewKit::PillButton(refill, "Refill", Palette::BUTTON_GREEN, 50, &refillCaption), view,
                     &LivesEmptyView::UIEvent_OnPurchaseLivesButtonPress);
    // Moved left of the centre to make room for the coin and the price. PillButton has to have
    // filled refillCaption by now, as it is used without a check.
    refillCaption->Owner().GetComponent<RectTransform>()->SetAnchoredPosition({-120, 0});
    auto* coinRt = ViewKit::Box("Coin", refill, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {40, 0}, {70, 70});
    auto* coin = coinRt->Owner().AddComponent<Engine::UI::Image>();
    coin->SetSprite(Graphics::UIParticleIcons::Sprite("particle.Coin"));
    coin->SetRaycastTarget(false);
    // Starts 80 right of the button's centre, just past the coin, which ends at 75. It is 300 -
    // 110 = 190 wide and so stops 30 short of the right edge.
    auto* costRt = ViewKit::Box("Cost", refill, {0.5f, 0}, {1, 1}, {0, 0.5f}, {80, 0}, {-110, 0});
    // OnPrepareView overwrites this text with LIVES_REPLENISH_COST, so a change of price belongs
    // there.
    view->m_LabelCost = ViewKit::Text(costRt, "10000", 50, Palette::TEXT_LIGHT, TextAnchor::MiddleLeft, true);

    // One life for a video.
    auto* video = ViewKit::Box("VideoButton", t.panel, {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 70}, {600, 150});
    // Kept as the starting point of the heart that a watched video pays.
    view->m_RewardedAdsButton = video;
    // A video can end after the popup is gone; the handle then yields null and the callback does
    // nothing.
    Handle<LivesEmptyView> self(view);
    IRewardedVideoButtonBuilder::BuildInto(*video, AD_PLACEMENT, "+1 Life", [self] {
        if (LivesEmptyView* v = self.Get()) v->OnAdvertisementWatched();
    });
    // The cast makes both arguments name UIView. Close is virtual, so the press still reaches
    // LivesEmptyView's override and is refused during a payout.
    CloseButton(t.panel, static_cast<UIView*>(view), &UIView::Close);
    return view;
}

LivesFullView* LivesFullView::BuildTemplate(SceneObject& root) {
    DialogTemplate t = DialogTemplate::Make(root, PANEL);
    auto* view = root.AddComponent<LivesFullView>();
    // The header is kept because Refresh switches it between the limited and unlimited titles.
    view->m_LabelHeader = Title(t.panel, "Lives");
    view->m_LabelLivesAmount = Heart(t.panel, -340);
    // Sits 110 right of and 100 below the heart's centre, over its lower right part.
    auto* markRt = ViewKit::Box("Checkmark", t.panel, {0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {110, -440}, {100, 100});
    ViewKit::Panel(markRt, Palette::BUTTON_GREEN, 50, false)->SetRaycastTarget(false);
    auto* tickRt = ViewKit::Centred("Tick", markRt, {0, 0}, {64, 64});
    auto* tick = tickRt->Owner().AddComponent<Engine::UI::Image>();
    tick->SetSprite(UiShapes::Icon(IconKind::Check, 64, Palette::TEXT_LIGHT));
    tick->SetRaycastTarget(false);
    // Refresh switches this image's object on and off, and the tick goes with it as its child.
    view->checkmark = markRt->Owner().GetComponent<Engine::UI::Image>();
    // Left empty here; the first Refresh, on loading, fills both this line and the countdown.
    view->m_LabelLivesStatus = Line("Status", t.panel, -580, 120, 44, Palette::TEXT_MUTED);
    view->m_LabelInfinityCountdown = Line("Countdown", t.panel, -690, 80, 56, Palette::TEXT_DARK, true);
    auto* ok = ViewKit::Box("OkButton", t.panel, {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 70}, {460, 140});
    ViewKit::OnClick(ViewKit::PillButton(ok, "OK", Palette::BUTTON_GREEN, 56), view, &LivesFullView::UIEvent_OnClosePress);
    CloseButton(t.panel, view, &LivesFullView::UIEvent_OnClosePress);
    return view;
}

LivesStatusView* LivesStatusView::BuildTemplate(SceneObject& root) {
    DialogTemplate t = DialogTemplate::Make(root, PANEL);
    auto* view = root.AddComponent<LivesStatusView>();
    Title(t.panel, "Lives");
    view->m_LabelCount = Heart(t.panel, -340);
    // The caption is copied once at build time, so changing labelNextLifeReadyIn afterwards does
    // not alter the popup. Only the count and the time are kept as handles, since Refresh rewrites
    // just those.
    Line("NextLife", t.panel, -560, 60, 44, Palette::TEXT_MUTED)->SetText(view->labelNextLifeReadyIn);
    view->m_LabelTime = Line("Time", t.panel, -640, 80, 60, Palette::TEXT_DARK, true);
    auto* ok = ViewKit::Box("OkButton", t.panel, {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 70}, {460, 140});
    ViewKit::OnClick(ViewKit::PillButton(ok, "OK", Palette::BUTTON_GREEN, 56), view, &LivesStatusView::UIEvent_OnClosePress);
    CloseButton(t.panel, view, &LivesStatusView::UIEvent_OnClosePress);
    return view;
}

} // namespace Velmora::UI
