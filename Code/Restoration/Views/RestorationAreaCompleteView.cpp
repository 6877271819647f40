/*
 * Shows a full-screen message that an area is finished, steps aside for a replay and comes back to
 * be dismissed. The first accepted tap makes the animator hide the screen, and AwaitViewHidden
 * lets a caller wait for that. Restore then brings the screen back and switches the meaning of a
 * tap from hiding to closing. Three flags carry this: m_ViewContinueReady lets taps in, m_Hiding
 * admits one hide, and m_ViewDismissalReady selects the close.
 */
#include "Code/Restoration/Views/RestorationAreaCompleteView.h"

#include <cmath>

#include "Code/Graphics/Palette.h"
#include "Code/Graphics/UIParticleIcons.h"
#include "Code/Restoration/RestorationProgression.h"
#include "Code/Restoration/Runtime/RestorationScene.h"
#include "Code/UI/UIViewController.h"
#include "Code/UI/Helpers/ViewKit.h"
#include "Code/UI/Views/HubView.h"
#include "Code/Restoration/Views/RestorationAreaCompleteViewAnimator.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Animation/Over.h"
#include "Engine/Log/Log.h"
#include "Engine/Time/Time.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/UiShapes.h"

namespace Velmora::UI {

using namespace Engine;
using namespace Engine::UI;
namespace Palette = Graphics::Palette;

namespace {
// Ends once the animator has played its "Hide" (or is gone with its view).
class HiddenWait : public IWaitCondition {
public:
    explicit HiddenWait(Handle<RestorationAreaCompleteViewAnimator> animator) : m_Animator(animator) {}
    bool KeepWaiting() override { return m_Animator && !m_Animator->Hidden(); }

private:
    Handle<RestorationAreaCompleteViewAnimator> m_Animator;
};
constexpr int STAR_COUNT = 10;
constexpr float STAR_RADIUS = 330;
} // namespace

// The shade is the tap target for the whole screen. The stars and the banner are drawn over it
// with raycasts off, so a tap on them still reaches its button.
RestorationAreaCompleteView* RestorationAreaCompleteView::BuildTemplate(SceneObject& root) {
    RectTransform* rt = ViewKit::FullScreenRoot(root);
    auto* group = root.AddComponent<CanvasGroup>();
    auto* shade = ViewKit::Fill("Shade", rt);
    auto* shadeImage = ViewKit::Panel(shade, Palette::PANEL_OVERLAY, 0, false);
    auto* view = root.AddComponent<RestorationAreaCompleteView>();
    root.AddComponent<Engine::Animator>()->SetController(RestorationAreaCompleteViewAnimator::Controller());
    view->m_ViewAnimator = root.AddComponent<RestorationAreaCompleteViewAnimator>();
    view->m_Group = group;
    auto* click = shade->Owner().AddComponent<Button>();
    click->SetTargetGraphic(shadeImage);
    ViewKit::OnClick(click, view, &RestorationAreaCompleteView::UIEvent_OnClicked);

    // A ring of gold stars turning slowly around the title.
    view->m_Rays = ViewKit::Centred("Stars", rt, {0, 120}, {10, 10});
    for (int i = 0; i < STAR_COUNT; ++i) {
        // Stars stand 36 degrees apart, large and small in turn: star 0 is 110 wide at (330, 0),
        // star 1 is 70 wide at about (267, 194). An even STAR_COUNT keeps the sizes alternating
        // where the ring closes.
        const float a = static_cast<float>(i) * 6.2831853f / STAR_COUNT;
        const float size = i % 2 ? 70.0f : 110.0f;
        auto* star = ViewKit::Centred("Star", view->m_Rays, {STAR_RADIUS * std::cos(a), STAR_RADIUS * std::sin(a)}, {size, size});
        auto* image = star->Owner().AddComponent<Engine::UI::Image>();
        image->SetSprite(Graphics::UIParticleIcons::Emblem(Palette::ACCENT_GOLD, IconKind::Star));
        image->SetRaycastTarget(false);
    }
    auto* banner = ViewKit::Centred("Banner", rt, {0, 110}, {960, 330});
    ViewKit::Panel(banner, Palette::PANEL_DARK, 60)->SetRaycastTarget(false);
    auto* title = ViewKit::Centred("Title", rt, {0, 160}, {1000, 160});
    ViewKit::Text(title, "Area complete!", 110, Palette::ACCENT_GOLD, TextAnchor::MiddleCenter, true);
    auto* area = ViewKit::Centred("Area", rt, {0, 40}, {1000, 90});
    view->m_AreaLabel = ViewKit::Text(area, "", 56, Palette::ACCENT_CREAM, TextAnchor::MiddleCenter, true);
    auto* hint = ViewKit::Box("Hint", rt, {0, 0}, {1, 0}, {0.5f, 0}, {0, 260}, {-100, 80});
    view->m_HintLabel = ViewKit::Text(hint, "", 46, Palette::ACCENT_CREAM);
    return view;
}

RestorationAreaCompleteView* RestorationAreaCompleteView::Create() {
    // The view needs no data, so the 0 is only a placeholder model that OnViewLoaded ignores.
    return UIViewController::CreateView<RestorationAreaCompleteView>(0);
}

// Takes over the hub's view space if a hub is open, then links up with the animator. Without an
// animator it logs and stops, so the tap hint is never hooked up.
void RestorationAreaCompleteView::OnPrepareView() {
    HubView* hub = nullptr;
    if (UIViewController::HasViewInStack<HubView>(hub) && hub) hub->AttemptViewSpaceOverride(this);
    auto* animator = Owner().GetComponent<RestorationAreaCompleteViewAnimator>();
    m_ViewAnimator = animator;
    if (!animator) {
        Log::Error(MISSING_ANIMATOR_ERROR);
        return;
    }
    // The hint shows once the screen takes taps.
    Handle<RestorationAreaCompleteView> self(this);
    animator->OnEntryAnimationComplete.Add([self] {
        // The dismissal check stops a late entry completion from replacing the "Tap to continue"
        // text that Restore has set.
        if (auto* view = self.Get(); view && view->m_HintLabel && !view->m_ViewDismissalReady)
            view->m_HintLabel->SetText("Tap to see the area come together");
    });
}

// False when the animator is gone, whereas HiddenWait ends in that case, so the two differ once
// the view is destroyed.
bool RestorationAreaCompleteView::Hidden() const { return m_ViewAnimator && m_ViewAnimator->Hidden(); }

void RestorationAreaCompleteView::OnViewLoaded(const int&) {
    const auto& area = Restoration::RestorationProgression::CurrentArea();
    // Without a current area the line is left blank.
    if (m_AreaLabel) m_AreaLabel->SetText(area ? area->AreaName() + " is restored" : "");
    // The screen starts unseen, and nothing in this class raises the alpha again; showing it is
    // left to the animator.
    if (m_Group) m_Group->SetAlpha(0);
}

void RestorationAreaCompleteView::OnUpdate() {
    // Unscaled time keeps the ring turning while game time is paused. At 12 degrees a second a
    // full turn takes 30 s, so 40 s gives 480, wrapped to 120. The wrap is done in double before
    // narrowing to float, which keeps the motion smooth in long sessions.
    if (m_Rays) m_Rays->GetTransform().SetLocalEulerZ(static_cast<float>(std::fmod(Time::UnscaledTime() * 12.0, 360.0)));
}

// The order of the tests matters: m_Hiding stays true after the first hide, so the dismissal test
// has to come before it or the closing tap would be dropped.
void RestorationAreaCompleteView::UIEvent_OnClicked() {
    if (!m_ViewContinueReady || Closing()) return;
    if (m_ViewDismissalReady) {
        Close();
        return;
    }
    if (m_Hiding) return;
    m_Hiding = true;
    if (auto* animator = m_ViewAnimator.Get()) animator->BeginHide();
}

// Having no current scene is accepted silently. An exception from preparing it is logged and goes
// no further, so the screen can carry on.
void RestorationAreaCompleteView::AnimationEvent_OnPrepareRestorationScene() {
    // The scene goes back to its bare state, ready for the replay.
    try {
        if (auto* scene = Restoration::Playback::RestorationScene::Current())
            scene->Prepare(Restoration::RestorationProgression::Tasks());
    } catch (const std::exception& e) {
        Log::Error(std::string("[Restoration] can't prepare the scene for the replay: ") + e.what());
    }
}

// The wait follows the animator by handle. If there is no animator it is over at once, so the
// caller isn't held up.
std::shared_ptr<IWaitCondition> RestorationAreaCompleteView::AwaitViewHidden() { return std::make_shared<HiddenWait>(m_ViewAnimator); }

// Meant to follow the replay. From here the next accepted tap closes the view, even if there is no
// animator left to bring the screen back.
void RestorationAreaCompleteView::Restore() {
    m_ViewDismissalReady = true;
    if (m_HintLabel) m_HintLabel->SetText("Tap to continue");
    if (auto* animator = m_ViewAnimator.Get()) animator->Restore();
}

} // namespace Velmora::UI
