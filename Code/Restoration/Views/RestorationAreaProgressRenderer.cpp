/*
 * Builds the area progress bar in code and keeps its label, fill and gift in step with the current
 * area. Build creates the objects, their animators and the tap handlers, then wires the components
 * together. OnStart reads the area and the number of finished tasks from RestorationProgression.
 * The setters here change the bar at once; the animated step belongs to
 * RestorationAreaProgressRendererAnimator, which shares the same fill and label.
 */
#include "Code/Restoration/Views/RestorationAreaProgressRenderer.h"

#include "Code/Graphics/Palette.h"
#include "Code/Graphics/RestorationArt.h"
#include "Code/Restoration/RestorationAreaProvider.h"
#include "Code/Restoration/RestorationProgression.h"
#include "Code/UI/UIViewController.h"
#include "Code/UI/Helpers/ViewKit.h"
#include "Code/Restoration/Views/RestorationAreaCollectionListView.h"
#include "Code/Restoration/Views/RestorationAreaProgressRendererAnimator.h"
#include "Code/Restoration/Views/RestorationAreaRewardEntry.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Animation/AnimatorController.h"
#include "Engine/UI/UiShapes.h"

namespace Velmora::UI {

using namespace Engine;
using namespace Engine::UI;
namespace Palette = Graphics::Palette;

namespace {

// The clip lasts 0.8 s. Its fill value rises from 0 to 1 between 0.1 s and 0.7 s, and the event
// fires at 0.7 s, just as the value arrives. The pulse peaks at 1.04 and is back at 1 by the end,
// so the bar keeps its normal size afterwards.
std::shared_ptr<AnimatorController> ProgressController() {
    auto ctl = std::make_shared<AnimatorController>();
    AnimatorLayerDef& layer = ctl->AddLayer("Base Layer");
    layer.defaultState = "Idle";
    layer.states.push_back({"Idle", nullptr, 1.0f});
    auto clip = std::make_shared<AnimationClip>(RestorationAreaProgressRendererAnimator::INCREMENT_STATE, 0.8f, false);
    clip->Curve("", "m_FillProgress", AnimationCurve::EaseInOut(0.1f, 0, 0.7f, 1));
    AnimationCurve pulse({{0, 1}, {0.35f, 1.04f}, {0.8f, 1}});
    clip->Curve("", "scale.x", pulse);
    clip->Curve("", "scale.y", pulse);
    clip->Event(0.7f, "AnimationEvent_OnFillProgressComplete");
    layer.states.push_back({RestorationAreaProgressRendererAnimator::INCREMENT_STATE, clip, 1.0f});
    return ctl;
}

// RestorationAreaRewardEntry plays these states by name, so the strings must match there.
// "RewardOpen" swells to 1.2 and returns to 1, while "RewardExit" shrinks to 0 and leaves the gift
// at that scale.
std::shared_ptr<AnimatorController> GiftController() {
    auto ctl = std::make_shared<AnimatorController>();
    AnimatorLayerDef& layer = ctl->AddLayer("Base Layer");
    layer.defaultState = "Idle";
    layer.states.push_back({"Idle", nullptr, 1.0f});
    auto open = std::make_shared<AnimationClip>("RewardOpen", 0.4f, false);
    AnimationCurve pop({{0, 1}, {0.2f, 1.2f}, {0.4f, 1}});
    open->Curve("", "scale.x", pop);
    open->Curve("", "scale.y", pop);
    layer.states.push_back({"RewardOpen", open, 1.0f});
    auto exit = std::make_shared<AnimationClip>("RewardExit", 0.3f, false);
    exit->Curve("", "scale.x", AnimationCurve::EaseInOut(0, 1, 0.3f, 0));
    exit->Curve("", "scale.y", AnimationCurve::EaseInOut(0, 1, 0.3f, 0));
    layer.states.push_back({"RewardExit", exit, 1.0f});
    return ctl;
}

} // namespace

RestorationAreaProgressRenderer* RestorationAreaProgressRenderer::Build(RectTransform* parent) {
    auto* rt = ViewKit::Box("AreaProgress", parent, {0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {-40, -250}, {700, 72});
    auto* trackRt = ViewKit::Fill("Track", rt);
    auto* track = ViewKit::Panel(trackRt, Palette::PANEL_DARK, 36, false);
    // The track and the gift have separate buttons: the track opens the area list, the gift
    // toggles its preview.
    auto* trackButton = trackRt->Owner().AddComponent<Button>();
    trackButton->SetTargetGraphic(track);
    auto* fill = Elements::RoundedProgressFill::Create(*rt, Palette::BUTTON_GREEN, 6);
    auto* labelRt = ViewKit::Fill("Label", rt);
    Label* label = ViewKit::Text(labelRt, "0/0", 44, Palette::ACCENT_CREAM, TextAnchor::MiddleCenter, true);

    auto* giftRt = ViewKit::Box("Reward", rt, {1, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {40, 4}, {130, 130});
    auto* gift = giftRt->Owner().AddComponent<Engine::UI::Image>();
    gift->SetSprite(Graphics::RestorationArt::Sprite("ui.gift", 130, 130));
    gift->SetRaycastTarget(true);
    auto* giftButton = giftRt->Owner().AddComponent<Button>();
    giftButton->SetTargetGraphic(gift);
    // The Animator goes on before RestorationAreaRewardEntry, whose OnCreate looks for it on the
    // same object and logs an error if there is none.
    giftRt->Owner().AddComponent<Engine::Animator>()->SetController(GiftController());
    // The preview is a child of the gift, so it disappears with it when the gift is deactivated.
    auto* preview = ViewKit::Box("Preview", giftRt, {0.5f, 0}, {0.5f, 0}, {1, 1}, {20, -10}, {520, 260});
    ViewKit::Panel(preview, Palette::PANEL_DARK, 32, true)->SetRaycastTarget(false);
    auto* previewText = ViewKit::Box("Text", preview, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -30});
    Label* previewLabel = ViewKit::Text(previewText, "", 36, Palette::ACCENT_CREAM, TextAnchor::MiddleCenter);
    // The preview starts inactive because a press on the gift flips its state: the first tap has
    // to show it.
    preview->Owner().SetActive(false);
    auto* reward = giftRt->Owner().AddComponent<RestorationAreaRewardEntry>();
    reward->m_PreviewPopup = &preview->Owner();
    reward->m_PreviewLabel = previewLabel;
    reward->m_GiftRenderer = gift;
    ViewKit::OnClick(giftButton, reward, &RestorationAreaRewardEntry::UIEvent_OnPressed);

    // As with the gift, the Animator comes before the component that looks it up in OnCreate.
    auto* animator = rt->Owner().AddComponent<Engine::Animator>();
    auto* progressAnimator = rt->Owner().AddComponent<RestorationAreaProgressRendererAnimator>();
    Handle<RestorationAreaProgressRendererAnimator> pa(progressAnimator);
    // The clip writes into m_FillProgress and not into the fill itself. It knows only 0 to 1, and
    // the progress animator's coroutine maps that onto the stretch between the old and the new
    // share.
    animator->BindFloat("m_FillProgress", [pa](float v) {
        if (auto* a = pa.Get()) a->m_FillProgress = v;
    });
    animator->RegisterEvent("AnimationEvent_OnFillProgressComplete", [pa](const AnimationEvent&) {
        if (auto* a = pa.Get()) a->AnimationEvent_OnFillProgressComplete();
    });
    animator->SetController(ProgressController());

    auto* renderer = rt->Owner().AddComponent<RestorationAreaProgressRenderer>();
    renderer->m_ProgressFill = fill;
    renderer->m_ProgressLabel = label;
    renderer->m_RewardEntry = reward;
    renderer->m_RewardIcon = gift;
    // The fields of the renderer must be set before this point, because the animator works on the
    // same fill and label.
    progressAnimator->Initialize(renderer, fill, label);
    ViewKit::OnClick(trackButton, renderer, &RestorationAreaProgressRenderer::UIEvent_OnPressed);
    return renderer;
}

// Repeats the wiring from Build with this component's own fields. If it runs before Build has set
// them, it passes nulls on, and the Initialize call in Build puts the real pointers in afterwards.
void RestorationAreaProgressRenderer::OnCreate() {
    if (auto* animator = Owner().GetComponent<RestorationAreaProgressRendererAnimator>())
        animator->Initialize(this, m_ProgressFill, m_ProgressLabel);
}

void RestorationAreaProgressRenderer::UIEvent_OnPressed() {
    if (UIViewController::HasViewInStack<RestorationAreaCollectionListView>()) return;
    RestorationAreaCollectionListView::Create(Restoration::RestorationAreaProvider::MainRestorationCollection());
}

void RestorationAreaProgressRenderer::OnStart() {
    // The area has to be set before the count, because SetTasksCompleted takes its total from
    // m_Current.
    SetAreaTarget(Restoration::RestorationProgression::CurrentArea());
    SetTasksCompleted(Restoration::RestorationProgression::TasksCompletedCount());
}

// Updates the gift's preview but not the label or the fill, so a call to SetTasksCompleted must
// follow. A null area leaves the preview text as it was.
void RestorationAreaProgressRenderer::SetAreaTarget(Restoration::RestorationAreaPtr area) {
    m_Current = std::move(area);
    if (m_Current && m_RewardEntry) m_RewardEntry->SetPayout(m_Current->m_Rewards);
}

// Without an area or a task list the total is 0, which callers must check before dividing.
int RestorationAreaProgressRenderer::TaskCount() const {
    return m_Current && m_Current->m_RestorationTasks ? m_Current->m_RestorationTasks->TaskCount() : 0;
}

// Shows the count at once, without animation. With 3 of 8 tasks the label reads "3/8" and the fill
// is 0.375; with a total of 0 the fill is 0 and nothing is divided.
void RestorationAreaProgressRenderer::SetTasksCompleted(int count) {
    m_TasksCompleted = count;
    const int total = TaskCount();
    if (m_ProgressLabel) m_ProgressLabel->SetText(std::to_string(count) + "/" + std::to_string(total));
    if (m_ProgressFill) m_ProgressFill->SetFillAmount(total > 0 ? static_cast<float>(count) / static_cast<float>(total) : 0);
}

} // namespace Velmora::UI
