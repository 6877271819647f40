/*
 * Builds the fade states of the area-complete screen and runs its entry and its hiding as
 * coroutines. The clips move a single float, which OnPrepareAnimation binds to the alpha of the
 * view's canvas group, and their end events are passed on to the view. EntryRoutine reports
 * completion after the fade and an extra hold, while HideRoutine sets the flag that Hidden()
 * returns.
 */
#include "Code/Restoration/Views/RestorationAreaCompleteViewAnimator.h"

#include <stdexcept>
#include <string>

#include "Code/UI/Routine/WaitForAnimation.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Log/Log.h"
#include "Engine/UI/CanvasGroup.h"

namespace Velmora::UI {

namespace {
constexpr const char* VISIBILITY = "m_Visibility";
} // namespace

// "Idle" has no clip, so nothing fades until a state is played by name. "Restore" has the entry's
// length and 0 to 1 curve but no event, so coming back does not report readiness a second time.
std::shared_ptr<Engine::AnimatorController> RestorationAreaCompleteViewAnimator::Controller() {
    auto ctl = std::make_shared<Engine::AnimatorController>();
    Engine::AnimatorLayerDef& layer = ctl->AddLayer("Base Layer");
    layer.defaultState = "Idle";
    auto fade = [](const char* name, float length, float from, float to) {
        auto clip = std::make_shared<Engine::AnimationClip>(name, length, false);
        clip->Curve("", VISIBILITY, Engine::AnimationCurve({{0, from}, {length, to}}));
        return clip;
    };
    auto entry = fade(DefaultEntryAnimationName, ENTRY_DURATION, 0, 1);
    entry->Event(ENTRY_DURATION, "AnimationEvent_OnContinueReady");
    auto hide = fade(HIDE_STATE, HIDE_DURATION, 1, 0);
    hide->Event(HIDE_DURATION, "AnimationEvent_OnPrepareRestorationScene");
    layer.states.push_back({"Idle", nullptr, 1.0f});
    layer.states.push_back({DefaultEntryAnimationName, entry, 1.0f});
    layer.states.push_back({HIDE_STATE, hide, 1.0f});
    layer.states.push_back({RESTORE_STATE, fade(RESTORE_STATE, ENTRY_DURATION, 0, 1), 1.0f});
    return ctl;
}

void RestorationAreaCompleteViewAnimator::OnPrepareAnimation(RestorationAreaCompleteView* view) {
    Engine::Animator* animator = ViewAnimator();
    if (!animator) return;
    // The callbacks hold a handle instead of the raw pointer, so one that runs after the view is
    // gone gets null and does nothing.
    Engine::Handle<RestorationAreaCompleteView> handle(view);
    animator->BindFloat(VISIBILITY, [handle](float v) {
        if (auto* v2 = handle.Get(); v2 && v2->m_Group) v2->m_Group->SetAlpha(v);
    });
    animator->RegisterEvent("AnimationEvent_OnContinueReady", [handle](const Engine::AnimationEvent&) {
        if (auto* v = handle.Get()) v->AnimationEvent_OnContinueReady();
    });
    animator->RegisterEvent("AnimationEvent_OnPrepareRestorationScene", [handle](const Engine::AnimationEvent&) {
        if (auto* v = handle.Get()) v->AnimationEvent_OnPrepareRestorationScene();
    });
}

void RestorationAreaCompleteViewAnimator::OnAnimateEntry() { StartCoroutine(EntryRoutine()); }

Engine::Coroutine RestorationAreaCompleteViewAnimator::EntryRoutine() {
    // With the state present the entry lasts about 2.6 s, 0.6 s of fade and 2 s of hold. Without
    // it a warning is logged and just the hold runs, so the entry still completes.
    if (PlayAnimation(DefaultEntryAnimationHash)) {
        auto wait = std::make_shared<WaitForAnimation>(ViewAnimator());
        co_await wait;
    } else {
        Engine::Log::Warning(std::string("Trying to play default entry animation View Entry on go: ") + Owner().Name() +
                             " when it doesn't exist");
    }
    co_await Engine::WaitSeconds(ENTRY_WAIT_PERIOD);
    InvokeEntryAnimationCompletion();
}

void RestorationAreaCompleteViewAnimator::BeginHide() { StartCoroutine(HideRoutine()); }

Engine::Coroutine RestorationAreaCompleteViewAnimator::HideRoutine() {
    // A missing state throws before m_Hidden is set, so the screen does not count as hidden
    // without having faded.
    if (!PlayAnimation(HIDE_STATE)) throw std::runtime_error(HIDE_MISSING_ERROR);
    auto wait = std::make_shared<WaitForAnimation>(ViewAnimator());
    co_await wait;
    m_Hidden = true;
}

} // namespace Velmora::UI
