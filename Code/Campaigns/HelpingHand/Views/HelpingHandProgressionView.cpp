/*
 * Shows the three reward tiers after a win and plays the unlocking of the one just reached.
 * BuildTier gives each tier a locked and an unlocked look, plus an animator whose named float
 * curves drive the two. OnPrepareView hides the climb widget, reads the streak, sets each tier's
 * resting look and then starts the newest tier's animation. OnViewUnloaded brings the climb widget
 * back.
 */
#include "Code/Campaigns/HelpingHand/Views/HelpingHandProgressionView.h"

#include <stdexcept>

#include "Code/Campaigns/GameplayCampaignHandler.h"
#include "Code/Campaigns/HelpingHand/HelpingHandCampaign.h"
#include "Code/Campaigns/HelpingHand/Views/HelpingHandArt.h"
#include "Code/Campaigns/LevelClimbCampaign/Views/LevelClimbProgressWidget.h"
#include "Code/Graphics/CardIcons.h"
#include "Code/Graphics/Palette.h"
#include "Code/UI/Views/DialogTemplate.h"
#include "Code/UI/Views/LevelCompleteRackupView.h"
#include "Engine/Animation/AnimationClip.h"
#include "Engine/Animation/AnimationCurve.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Animation/AnimatorController.h"
#include "Engine/Log/Log.h"
#include "Engine/Render/Paint/Image.h"
#include "Engine/Render/Paint/Painter.h"
#include "Engine/UI/CanvasGroup.h"

namespace Velmora::UI {

using namespace Engine::UI;
using Engine::AnimationCurve;
namespace Palette = Graphics::Palette;

namespace {

// The padlock is painted on the first call only; later calls return the same sprite, so the three
// tiers share one image.
std::shared_ptr<UiSprite> PadlockSprite() {
    static auto sprite = [] {
        Engine::Image image(120, 120);
        Engine::Painter p(image);
        Graphics::CardIcons::Padlock(p, {60, 64}, 104);
        return ViewKit::SpriteOf(image);
    }();
    return sprite;
}

// The unlock: the padlock lifts and fades, the lit card pops from a little smaller.
std::shared_ptr<Engine::AnimatorController> UnlockController() {
    // One controller serves every tier. It holds only curve names and values; each tier's own
    // animator binds those names to its own objects.
    static auto controller = [] {
        auto ctl = std::make_shared<Engine::AnimatorController>();
        Engine::AnimatorLayerDef& layer = ctl->AddLayer("Base Layer");
        layer.defaultState = "Idle";
        auto unlock = std::make_shared<Engine::AnimationClip>(HelpingHandProgressionViewPayoutTierRenderer::STATE_UNLOCK, 0.6f, false);
        // The two fades overlap: the locked look goes from 1 to 0 over 0 to 0.35 s, while the lit
        // one starts at 0.1 s and is full at 0.4 s. The card's growth from 0.8 to full size ends
        // last, at 0.6 s, which is the clip's length.
        unlock->Curve("", "locked.alpha", AnimationCurve::EaseInOut(0, 1, 0.35f, 0));
        unlock->Curve("", "locked.rise", AnimationCurve::EaseInOut(0, 0, 0.35f, 60));
        unlock->Curve("", "unlocked.alpha", AnimationCurve::EaseInOut(0.1f, 0, 0.4f, 1));
        unlock->Curve("", "unlocked.scale", AnimationCurve::EaseInOut(0.1f, 0.8f, 0.6f, 1));
        // Idle has no clip, so a tier keeps its resting look until Unlock plays the other state.
        layer.states.push_back({"Idle", nullptr, 1.0f});
        layer.states.push_back({HelpingHandProgressionViewPayoutTierRenderer::STATE_UNLOCK, unlock, 1.0f});
        return ctl;
    }();
    return controller;
}

// Builds one tier column at offset x and returns its renderer. The tier is counted from 1 and must
// lie in 1 to 3, because it indexes the gift captions as tier - 1.
HelpingHandProgressionViewPayoutTierRenderer* BuildTier(RectTransform* parent, int tier, float x) {
    auto* rt = ViewKit::Box("Tier", parent, {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {x, -260}, {240, 420});
    // Unlocked: the card lit on a gold plate.
    auto* unlocked = ViewKit::Fill("Unlocked", rt);
    ViewKit::Panel(unlocked, Palette::ACCENT_CREAM, 30, false)->SetRaycastTarget(false);
    HelpingHandArt::TierCardPicture(unlocked, "Card", tier, {0, 20}, 250);
    auto* unlockedGroup = unlocked->Owner().AddComponent<CanvasGroup>();
    // Locked: the card dimmed under a padlock.
    auto* locked = ViewKit::Fill("Locked", rt);
    ViewKit::Panel(locked, Palette::PANEL_SHADE, 30, false)->SetRaycastTarget(false);
    HelpingHandArt::TierCardPicture(locked, "Card", tier, {0, 20}, 250)->SetColor(Engine::Color::RGBA8(120, 120, 130));
    auto* padlock = ViewKit::Box("Padlock", locked, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 20}, {120, 120});
    ViewKit::Picture(padlock, PadlockSprite());
    // The group covers the whole locked look, so the plate, the dimmed card and the padlock fade
    // together.
    auto* lockedGroup = locked->Owner().AddComponent<CanvasGroup>();
    const char* gifts[] = {"+1 card", "+2 cards", "+1 wild"};
    ViewKit::Text(ViewKit::Box("Gift", rt, {0, 0}, {1, 0}, {0.5f, 0}, {0, 14}, {0, 60}), gifts[tier - 1], 36, Palette::TEXT_DARK,
                  TextAnchor::MiddleCenter, true);

    auto* animator = rt->Owner().AddComponent<Engine::Animator>();
    // The bindings capture handles, not raw pointers, so a curve that fires after its target is
    // gone does nothing.
    Engine::Handle<CanvasGroup> lg(lockedGroup), ug(unlockedGroup);
    Engine::Handle<RectTransform> pad(padlock), un(unlocked);
    animator->BindFloat("locked.alpha", [lg](float a) {
        if (auto* g = lg.Get()) g->SetAlpha(a);
    });
    animator->BindFloat("locked.rise", [pad](float y) {
        // The 20 is the padlock's resting height from its box above, so the curve's 0 to 60 moves
        // it from 20 to 80. Change both places together.
        if (auto* p = pad.Get()) p->SetAnchoredPosition({0, 20 + y});
    });
    animator->BindFloat("unlocked.alpha", [ug](float a) {
        if (auto* g = ug.Get()) g->SetAlpha(a);
    });
    animator->BindFloat("unlocked.scale", [un](float s) {
        if (auto* u = un.Get()) u->Owner().GetTransform().SetLocalScale({s, s, 1});
    });
    animator->SetController(UnlockController());

    auto* renderer = rt->Owner().AddComponent<HelpingHandProgressionViewPayoutTierRenderer>();
    renderer->m_RenderStateLocked = &locked->Owner();
    renderer->m_RenderStateUnlocked = &unlocked->Owner();
    return renderer;
}

} // namespace

// A tier counts as locked when its locked look is active; without that object the answer is false.
bool HelpingHandProgressionViewPayoutTierRenderer::Locked() const {
    const auto* locked = m_RenderStateLocked.Get();
    return locked && locked->ActiveSelf();
}

// Sets a resting state with exactly one look active, unlike Unlock, which needs both.
void HelpingHandProgressionViewPayoutTierRenderer::SetLocked(bool locked) {
    if (auto* o = m_RenderStateLocked.Get()) o->SetActive(locked);
    if (auto* o = m_RenderStateUnlocked.Get()) o->SetActive(!locked);
}

void HelpingHandProgressionViewPayoutTierRenderer::Unlock() {
    // Both looks have to be active for the cross-fade to be seen. The locked one is not switched
    // off afterwards; the clip leaves it at alpha 0.
    if (auto* o = m_RenderStateLocked.Get()) o->SetActive(true);
    if (auto* o = m_RenderStateUnlocked.Get()) o->SetActive(true);
    auto* animator = Owner().GetComponent<Engine::Animator>();
    if (!animator) {
        // Without an animator the tier is left with both looks active and no fade.
        Engine::Log::Error(NO_ANIMATOR_ERROR);
        return;
    }
    animator->Play(STATE_UNLOCK, 0);
}

HelpingHandProgressionView* HelpingHandProgressionView::BuildTemplate(Engine::SceneObject& root) {
    DialogTemplate t = DialogTemplate::Make(root, {900, 1000});
    auto* title = ViewKit::Box("Title", t.panel, {0, 1}, {1, 1}, {0.5f, 1}, {0, -60}, {-100, 100});
    ViewKit::Text(title, "Helping Hand", 68, Palette::TEXT_DARK, TextAnchor::MiddleCenter, true);
    auto* text = ViewKit::Box("Detail", t.panel, {0, 1}, {1, 1}, {0.5f, 1}, {0, -160}, {-120, 90});
    ViewKit::Text(text, "Keep winning for more help!", 42, Palette::TEXT_MUTED);
    auto* view = root.AddComponent<HelpingHandProgressionView>();
    // Tiers are numbered from 1 but stored from 0, at offsets -260, 0 and 260.
    for (int i = 0; i < 3; ++i) view->m_PayoutRenderers[static_cast<size_t>(i)] = BuildTier(t.panel, i + 1, -260.0f + 260.0f * i);
    auto* next = ViewKit::Box("ContinueButton", t.panel, {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 70}, {460, 140});
    ViewKit::OnClick(ViewKit::PillButton(next, "Continue", Palette::BUTTON_GREEN, 56), view, &HelpingHandProgressionView::UIEvent_OnContinuePressed);
    return view;
}

void HelpingHandProgressionView::OnPrepareView() {
    // Over the rack-up, the climb's widget steps aside.
    if (auto* rackup = LevelCompleteRackupView::Instance())
        if (auto* climb = rackup->Owner().GetComponentInChildren<LevelClimbProgressWidget>(false)) {
            // Remembered so that OnViewUnloaded can show the same widget again; the handle stays
            // empty if none was found.
            m_HiddenClimbWidget = &climb->Owner();
            climb->Owner().SetActive(false);
        }
    Data::Campaign::HelpingHandCampaign* campaign = nullptr;
    if (!Data::Campaign::GameplayCampaignHandler::TryFetchCampaignOfType(campaign)) throw std::runtime_error(NO_CAMPAIGN_ERROR);
    // The win has been counted: tiers below the newest are open, the newest unlocks now.
    const int streak = campaign->WinStreak();
    // The newest tier starts out locked so that its unlocking can be seen. With a streak of 2,
    // index 0 is open while 1 and 2 are locked, and index 1 then unlocks. A streak of 0 locks all
    // three.
    for (int i = 0; i < 3; ++i)
        if (auto* renderer = m_PayoutRenderers[static_cast<size_t>(i)].Get()) renderer->SetLocked(i >= streak - 1);
    // Keeps the index within 0 to 2. With a streak above 3, the loop has already opened every tier
    // and nothing is animated.
    if (streak >= 1 && streak <= 3)
        if (auto* renderer = m_PayoutRenderers[static_cast<size_t>(streak - 1)].Get()) renderer->Unlock();
}

void HelpingHandProgressionView::OnViewUnloaded() {
    // Does nothing if no widget was hidden, or if it has gone in the meantime.
    if (auto* widget = m_HiddenClimbWidget.Get()) widget->SetActive(true);
}

} // namespace Velmora::UI
