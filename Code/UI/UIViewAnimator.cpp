/*
 * Runs the default entry and exit of a view and signals when each is over. Both directions share
 * DefaultAnimationRoutine, which plays a state through PlayAnimation, waits for it and then calls
 * the matching completion method. Completion is published twice: as a flag that the wait objects
 * poll and as an event that UIViewController subscribes to. The alpha fades stand apart from this
 * and signal no completion of their own.
 */
#include "Code/UI/UIViewAnimator.h"

#include "Code/UI/Routine/WaitForAnimation.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Log/Log.h"
#include "Engine/UI/CanvasGroup.h"

namespace Velmora::UI {
namespace {

class FlagWait : public Engine::IWaitCondition {
public:
    // Shares ownership of the flag, so polling it stays valid even after the animator is
    // destroyed.
    explicit FlagWait(std::shared_ptr<bool> flag) : m_Flag(std::move(flag)) {}
    bool KeepWaiting() override { return !*m_Flag; }

private:
    std::shared_ptr<bool> m_Flag;
};

Engine::UI::CanvasGroup& GroupOf(Engine::SceneObject& o) {
    auto* g = o.GetComponent<Engine::UI::CanvasGroup>();
    return g ? *g : *o.AddComponent<Engine::UI::CanvasGroup>();
}

} // namespace

UIViewAnimator::UIViewAnimator()
    : DefaultEntryAnimationHash(Engine::Animator::StringToHash(DefaultEntryAnimationName)),
      DefaultExitAnimationHash(Engine::Animator::StringToHash(DefaultExitAnimationName)) {}

std::shared_ptr<Engine::IWaitCondition> UIViewAnimator::WaitForEntryAnimation() const {
    return std::make_shared<FlagWait>(m_EntryAnimationComplete);
}
std::shared_ptr<Engine::IWaitCondition> UIViewAnimator::WaitForExitAnimation() const {
    return std::make_shared<FlagWait>(m_ExitAnimationComplete);
}

Engine::Animator* UIViewAnimator::ViewAnimator() {
    // The lookup happens once and a null result counts as resolved, so an Animator added to the
    // object after the first call is not picked up.
    if (!m_ViewAnimatorResolved) {
        m_ViewAnimator = Owner().GetComponent<Engine::Animator>();
        m_ViewAnimatorResolved = true;
    }
    return m_ViewAnimator.Get();
}

// The flag goes up before the event, so handlers already read EntryAnimationComplete() as true. It
// is not lowered again, so waits requested later end at once.
void UIViewAnimator::InvokeEntryAnimationCompletion() {
    *m_EntryAnimationComplete = true;
    OnEntryAnimationComplete.Raise();
}

// UIViewController::UnloadView unloads the view from this event, so a derived exit sequence should
// make this call its last step.
void UIViewAnimator::InvokeExitAnimationCompletion() {
    *m_ExitAnimationComplete = true;
    OnExitAnimationComplete.Raise();
}

void UIViewAnimator::OnAnimateEntry() {
    if (!ViewAnimator()) {
        InvokeEntryAnimationCompletion();
        return;
    }
    StartCoroutine(DefaultAnimationRoutine(true));
}

void UIViewAnimator::OnAnimateExit() {
    // Without an Animator the exit completes inside this call, so the view can be unloaded before
    // AnimateExit returns to UnloadView.
    if (!ViewAnimator()) {
        InvokeExitAnimationCompletion();
        return;
    }
    StartCoroutine(DefaultAnimationRoutine(false));
}

Engine::Coroutine UIViewAnimator::DefaultAnimationRoutine(bool entry) {
    // A missing state skips the wait but still reaches the completion call below; otherwise a view
    // lacking "View Entry" would stay non-interactable and one lacking "View Exit" would not be
    // unloaded.
    if (!PlayAnimation(entry ? DefaultEntryAnimationHash : DefaultExitAnimationHash)) {
        Engine::Log::Warning(std::string("Trying to play default ") + (entry ? "entry" : "exit") + " animation " +
                             (entry ? DefaultEntryAnimationName : DefaultExitAnimationName) +
                             " on go: " + Owner().Name() + " when it doesn't exist");
    } else {
        auto wait = std::make_shared<WaitForAnimation>(ViewAnimator());
        co_await wait;
    }
    if (entry) InvokeEntryAnimationCompletion();
    else InvokeExitAnimationCompletion();
}

bool UIViewAnimator::PlayAnimation(const std::string& name) { return PlayAnimation(Engine::Animator::StringToHash(name)); }

bool UIViewAnimator::PlayAnimation(std::int32_t hash) {
    Engine::Animator* animator = ViewAnimator();
    if (!animator) {
        Engine::Log::Error(Owner().Name() + " failed to play animation as Animator 'm_ViewAnimator' component reference is null");
        return false;
    }
    if (!animator->Enabled()) Engine::Log::Info("can't play animation as Animator component is disabled");
    // Returning false for an unknown state is what leads DefaultAnimationRoutine to its warning.
    if (!animator->HasState(DefaultAnimationLayer, hash)) return false;
    return animator->Play(hash, DefaultAnimationLayer, 0.0f);
}

void UIViewAnimator::FadeIn(float duration) {
    Engine::UI::CanvasGroup& group = GroupOf(Owner());
    // Applied at once, so the object does not show at its old alpha before the tween's first
    // update.
    group.SetAlpha(0);
    m_Fade = Engine::Tweens::FloatFromTo(group, 0, 1, duration, [&group](float a) { group.SetAlpha(a); });
}

void UIViewAnimator::FadeOut(float duration, std::function<void()> onComplete) {
    Engine::UI::CanvasGroup& group = GroupOf(Owner());
    group.SetAlpha(1);
    auto handle = Engine::Tweens::FloatFromTo(group, 1, 0, duration, [&group](float a) { group.SetAlpha(a); });
    // An empty callback is not attached. A fade used as an exit has to report its end through this
    // callback, for example by calling InvokeExitAnimationCompletion.
    if (onComplete) handle.OnComplete(std::move(onComplete));
    m_Fade = handle;
}

} // namespace Velmora::UI
