/*
 * Runs the map's entry and exit as coroutines, each of which reports its completion to the base
 * class as the last step. An animation is awaited only when PlayAnimation succeeds and an animator
 * exists, so a map lacking either still completes. After a won level the entry animation is left
 * out altogether.
 */
#include "Code/Campaigns/TreasureHunt/Views/TreasureHuntViewAnimator.h"

#include "Code/Campaigns/TreasureHunt/Views/TreasureHuntView.h"
#include "Code/UI/Routine/WaitForAnimation.h"
#include "Engine/Animation/Animator.h"
#include "Engine/UI/Canvas.h"

namespace Velmora::UI {

void TreasureHuntViewAnimator::OnAnimateEntry() { StartCoroutine(EntryRoutine()); }
void TreasureHuntViewAnimator::OnAnimateExit() { StartCoroutine(ExitRoutine()); }

Engine::Coroutine TreasureHuntViewAnimator::EntryRoutine() {
    TreasureHuntView* view = View();
    if (view && view->ViewModel().ReturningFromGameWin()) {
        // Shown at once: the curtain has just uncovered it.
        co_await Engine::EndOfFrame{};
    } else if (PlayAnimation(ENTRY_STATE) && ViewAnimator()) {
        co_await WaitForAnimation(ViewAnimator());
    }
    InvokeEntryAnimationCompletion();
}

Engine::Coroutine TreasureHuntViewAnimator::ExitRoutine() {
    if (!Owner().GetComponent<Engine::UI::Canvas>()) Owner().AddComponent<Engine::UI::Canvas>();
    // The pointer's motions write its position every frame, so they are halted before the exit
    // plays.
    if (TreasureHuntView* view = View())
        if (auto* indicator = view->Indicator()) indicator->StopAllCoroutines();
    if (auto* canvas = Owner().GetComponent<Engine::UI::Canvas>()) {
        canvas->SetOverrideSorting(true);
        canvas->SetSortingLayerName("UI_1");
    }
    if (PlayAnimation(EXIT_STATE) && ViewAnimator()) co_await WaitForAnimation(ViewAnimator());
    InvokeExitAnimationCompletion();
}

} // namespace Velmora::UI
