/*
 * Plays the popup's entry and exit states through one shared coroutine, Play, which switches the
 * animator on, waits for the clip and reports completion. Between the two the animator is off.
 */
#include "Code/Campaigns/LevelClimbCampaign/Views/LevelClimbInformationViewAnimator.h"

#include <memory>
#include <string>

#include "Code/UI/Routine/WaitForAnimation.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Log/Log.h"
#include "Engine/UI/Canvas.h"

namespace Velmora::UI::Animation {

void LevelClimbInformationViewAnimator::OnPrepareAnimation(LevelClimbInformationView*) {
    if (Engine::Animator* animator = ViewAnimator()) animator->SetEnabled(false);
}

void LevelClimbInformationViewAnimator::OnAnimateEntry() { StartCoroutine(Play(ENTRY_STATE, true)); }

void LevelClimbInformationViewAnimator::OnAnimateExit() {
    auto* canvas = Owner().GetComponent<Engine::UI::Canvas>();
    if (!canvas) canvas = Owner().AddComponent<Engine::UI::Canvas>();
    // Sorting is overridden before the exit clip starts, so the whole fade is drawn on the popup's
    // own layer.
    canvas->SetOverrideSorting(true);
    canvas->SetSortingLayerName("UI_1");
    StartCoroutine(Play(EXIT_STATE, false));
}

Engine::Coroutine LevelClimbInformationViewAnimator::Play(const char* state, bool entry) {
    if (Engine::Animator* animator = ViewAnimator()) {
        animator->SetEnabled(true);
        if (PlayAnimation(std::string(state))) {
            auto wait = std::make_shared<WaitForAnimation>(animator);
            co_await wait;
        } else {
            Engine::Log::Warning(std::string("Trying to play ") + state + " on go: " + Owner().Name() + " when it doesn't exist");
        }
        // Fetched again because the animator may have gone during the wait.
        if (entry)
            if (Engine::Animator* a = ViewAnimator()) a->SetEnabled(false);
    }
    // Reached even without an animator or the named state, so whoever waits for the completion is
    // not left hanging.
    if (entry) InvokeEntryAnimationCompletion();
    else InvokeExitAnimationCompletion();
}

} // namespace Velmora::UI::Animation
