/*
 * Takes a chest from the first press to the summary of its contents. Pointer events and animator
 * state hooks set flags on the animator, and two coroutines poll those flags frame by frame: one
 * changes the instruction while the chest is held, the other waits for the chest to open and then
 * shows the rewards one after another. OnPrepareView must come before any input, since it finds
 * the animator and installs the hooks.
 */
#include "Code/UI/Views/Chest/ChestOpenView.h"

#include <stdexcept>

#include "Code/UI/UIViewController.h"
#include "Code/UI/Views/Chest/ChestRewardView.h"
#include "Code/UI/Views/Chest/ChestSummaryView.h"
#include "Engine/Animation/Animator.h"

namespace Velmora::UI {

namespace {
constexpr const char* POINTER_DOWN = "PointerDown";
constexpr const char* POINTER_RELEASED = "PointerReleased";
constexpr const char* SQUEEZED = "Squeezed";
constexpr const char* OPENED = "Opened";
} // namespace

void ChestOpenView::OnPrepareView() {
    m_ChestAnimator = Owner().GetComponent<Engine::Animator>();
    if (!m_ChestAnimator.Get()) throw std::runtime_error("can't perform ChestOpen behaviour/visuals as no animator component is attached");
    // The animator's state hooks: the default state clears the press, the idle state marks the squeeze
    // and the release marks the chest open once it has played through.
    Engine::Handle<Engine::Animator> animator = m_ChestAnimator;
    // The hooks capture a handle instead of the view, so they do not depend on the view and do
    // nothing once the animator is gone.
    animator->OnStateEnter("Default", [animator](const Engine::AnimatorStateInfo&) {
        if (auto* a = animator.Get()) {
            a->SetBool(POINTER_DOWN, false);
            a->SetBool(POINTER_RELEASED, false);
            a->SetBool(SQUEEZED, false);
        }
    });
    animator->OnStateEnter("Idle", [animator](const Engine::AnimatorStateInfo&) {
        if (auto* a = animator.Get()) a->SetBool(SQUEEZED, true);
    });
    animator->OnStateUpdate("release", [animator](const Engine::AnimatorStateInfo& info) {
        // A normalized time of 1 is one full pass of the state: at 0.5 the lid is still moving and
        // the flag stays unset.
        if (auto* a = animator.Get(); a && info.normalizedTime >= 1) a->SetBool(OPENED, true);
    });
}

void ChestOpenView::OnViewLoaded(const ChestOpenViewModel& model) {
    if (!model.valid) throw std::runtime_error("ChestOpenView needs a valid RewardableItem instances to perform expected behaviour");
}

void ChestOpenView::OnPointerDown(Engine::UI::PointerEventData&) {
    // Once the opening routine is under way a new press must not replay the squeeze over it.
    if (m_ChestOpenRoutine.Valid()) return;
    if (auto* animator = m_ChestAnimator.Get()) animator->Play("squeeze", 0);
    // A repeated press replaces the earlier wait, so two routines never watch the same flags.
    m_AwaitInputReleaseRoutine.Stop();
    m_AwaitInputReleaseRoutine = StartCoroutine(AwaitInputRelease());
}

void ChestOpenView::OnPointerUp(Engine::UI::PointerEventData&) {
    if (auto* animator = m_ChestAnimator.Get()) animator->SetBool(POINTER_RELEASED, true);
    // Guarded so that a further release does not start a second opening, which would show the
    // rewards twice.
    if (!m_ChestOpenRoutine.Valid()) m_ChestOpenRoutine = StartCoroutine(ChestOpenRoutine());
}

Engine::Coroutine ChestOpenView::AwaitInputRelease() {
    if (auto* animator = m_ChestAnimator.Get()) animator->SetBool(POINTER_DOWN, true);
    while (Engine::Animator* animator = m_ChestAnimator.Get()) {
        if (animator->GetBool(POINTER_RELEASED)) {
            animator->SetBool(POINTER_DOWN, false);
            co_return;
        }
        // A quick tap can be released before the idle state is reached, and the text then never
        // changes. Comparing first avoids setting the same text every frame.
        if (animator->GetBool(SQUEEZED))
            if (auto* label = m_InstructionLabel.Get(); label && label->Text() != RELEASE_TEXT) label->SetText(RELEASE_TEXT);
        co_await Engine::NextFrame{};
    }
}

Engine::Coroutine ChestOpenView::ChestOpenRoutine() {
    // Also ends when the animator disappears, so the rewards are still shown instead of waiting
    // forever.
    while (Engine::Animator* animator = m_ChestAnimator.Get()) {
        if (animator->GetBool(OPENED)) break;
        co_await Engine::NextFrame{};
    }
    if (auto* image = m_ChestImage.Get(); image && m_OpenedSprite) image->SetSprite(m_OpenedSprite);
    if (auto* label = m_InstructionLabel.Get()) label->SetText("");
    // Copied, as the loop below runs over many frames and the summary needs the same list
    // afterwards.
    const auto contents = ViewModel().Contents;
    const int n = static_cast<int>(contents.size());
    for (int i = 0; i < n; ++i) {
        ChestRewardViewModel model;
        // Counts the rewards still to come after this one: three items give 2, 1, 0.
        model.Remaining = n - 1 - i;
        model.RewardItem = contents[static_cast<size_t>(i)];
        auto* view = UIViewController::CreateView<ChestRewardView, ChestRewardViewModel>(model);
        // The chest is hidden once, as the first reward fades in over it. An empty chest skips the
        // loop and goes straight to the summary.
        if (i == 0) {
            if (auto* animator = m_ChestAnimator.Get()) animator->Play("hide", 0);
            if (view)
                if (auto* fade = view->Owner().GetComponent<ChestRewardViewAnimator>()) fade->FadeInFromOpenView();
        }
        if (!view) continue;
        // The reward view closes in its own time; its object vanishing is the signal to go on to
        // the next.
        Engine::Handle<Engine::SceneObject> object(&view->Owner());
        while (object.Get()) co_await Engine::EndOfFrame{};
    }
    ChestSummaryViewModel summary;
    summary.Contents = contents;
    UIViewController::CreateView<ChestSummaryView, ChestSummaryViewModel>(summary);
    Close();
}

} // namespace Velmora::UI
