/*
 * Animates the task log: the token flight of a purchase, the change of rows after it, and the
 * log's stepping aside for other views. The view starts WithdrawTokensRoutine and later awaits
 * UpdateTasks, whose two flags tell the returned condition when the row sequence is over. The
 * Override methods pick the way to step aside by the type of the source. Objects used after a wait
 * are mostly held by handles, since they may be destroyed in between.
 */
#include "Code/Restoration/Views/RestorationTaskLogViewAnimator.h"

#include "Code/UI/Animation/UIBezier.h"
#include "Code/UI/Elements/BalanceLabel.h"
#include "Code/UI/Elements/UIHideableElement.h"
#include "Code/UI/Routine/WaitForAnimation.h"
#include "Code/Restoration/Views/RestorationAreaCollectionListView.h"
#include "Code/Restoration/Views/RestorationAreaCompletePayoutView.h"
#include "Code/Restoration/Views/RestorationAreaUnlockView.h"
#include "Code/Restoration/Views/RestorationAreaVisitView.h"
#include "Code/Restoration/Views/RestorationExplanationView.h"
#include "Code/Restoration/Views/RestorationTaskLogView.h"
#include "Code/Restoration/Views/RestorationTaskLogViewTaskEntry.h"
#include "Code/Routine/WaitForDurationWithCallback.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Animation/Tween.h"
#include "Engine/Log/Log.h"
#include "Engine/UI/CanvasGroup.h"

namespace Velmora::UI {

using namespace Engine;

// Returns at once when the animator or the state is missing, so a row without that animation
// doesn't hold up the sequence.
Coroutine RestorationTaskLogViewAnimator::PlayAndWait(Animator* animator, const char* state) {
    if (!animator || !animator->HasState(0, Animator::StringToHash(state))) co_return;
    animator->Play(state, 0);
    co_await std::make_shared<WaitForAnimation>(animator, 0);
}

// Sends one token after another without waiting for each to land, so flights can overlap.
// onComplete follows after one instance delay per token plus the completion delay: for 3 tokens,
// three instance delays and then the completion delay. Those delays, not the landings, decide when
// the task begins.
Coroutine RestorationTaskLogViewAnimator::WithdrawTokensRoutine(Elements::BalanceLabel* label, RestorationTaskLogViewTaskEntry* target,
                                                                int tokens, std::function<void()> onComplete) {
    Handle<Elements::BalanceLabel> balance(label);
    Handle<RestorationTaskLogViewTaskEntry> row(target);
    // The row's position is read once, so the tokens of one purchase all aim at the same point.
    if (m_TokenPath && target) m_TokenPath->SetAnchorC(target->TokenPositionTarget());
    for (int i = 0; i < tokens; ++i) {
        // The displayed number drops even when no token can be created; the view has added the
        // cost to it beforehand.
        if (auto* l = balance.Get()) l->SetRenderedBalance(l->RenderedBalance() - 1);
        if (m_TokenTemplate && m_TokenParent) {
            SceneObject* token = m_TokenTemplate(m_TokenParent);
            if (m_TokenPath) token->GetTransform().SetPosition(m_TokenPath->AnchorA());
            StartCoroutine(WithdrawTokenRoutine(token, row));
        }
        co_await WaitSeconds(m_TokenInstanceDelay);
    }
    co_await WaitSeconds(m_TokenCompletionDelay);
    if (onComplete) onComplete();
}

Coroutine RestorationTaskLogViewAnimator::WithdrawTokenRoutine(SceneObject* token, Handle<RestorationTaskLogViewTaskEntry> target) {
    Handle<SceneObject> flying(token);
    token->SetActive(true);
    token->SetAsLastSibling();
    // Starts at zero size and grows to full size in 0.1 seconds, while the flight is already under
    // way.
    token->GetTransform().SetLocalScale({0, 0, 1});
    Tweens::Scale(token->GetTransform(), 1.0f, 0.1f).SetEase(Ease::InOutSine);
    if (m_TokenPath) {
        auto path = m_TokenPath;
        auto curve = m_TokenPathInterpolation;
        co_await std::make_shared<WaitForDurationWithCallback>(m_TokenPathDuration, [flying, path, curve](float elapsed, float duration) {
            // The curve gets the share of the flight that has passed: 0.25 of 0.5 seconds gives
            // 0.5. A zero duration gives 1, the end of the curve, and avoids dividing by zero.
            if (auto* t = flying.Get()) t->GetTransform().SetPosition(path->Evaluate(curve.Evaluate(duration > 0 ? elapsed / duration : 1)));
        });
    }
    if (auto* t = flying.Get()) t->SetActive(false);
    if (auto* row = target.Get(); row && row->TokenCostParent())
        Tweens::PunchScale(row->TokenCostParent()->Owner().GetTransform(), {0.1f, 0.1f, 0.1f}, 0.1f, 1, 1);
}

// Prepares the rows, starts the sequence and returns a condition to await. The flags are cleared
// before the start, so a finished earlier update can't satisfy the new wait. Row pointers must not
// be null; they become handles because the sequence spans many frames. The wait also ends if the
// animator is destroyed.
std::shared_ptr<IWaitCondition> RestorationTaskLogViewAnimator::UpdateTasks(Handle<RestorationTaskLogViewTaskEntry> completed,
                                                                            std::vector<RestorationTaskLogViewTaskEntry*> rows) {
    m_TaskAnimationsCompleted = false;
    m_TaskAnimationsInvoked = false;
    std::vector<Handle<RestorationTaskLogViewTaskEntry>> handles;
    for (auto* row : rows) {
        row->SetEnableAnimation(false);
        // Transparent, so that a row stays unseen between being switched on and playing its unlock
        // state.
        if (auto* group = row->Owner().GetComponent<Engine::UI::CanvasGroup>()) group->SetAlpha(0);
        handles.emplace_back(row);
    }
    StartCoroutine(UpdateTasksRoutine(completed, handles));
    Handle<RestorationTaskLogViewAnimator> self(this);
    struct Wait : IWaitCondition {
        Handle<RestorationTaskLogViewAnimator> animator;
        bool KeepWaiting() override {
            auto* a = animator.Get();
            return a && !(a->m_TaskAnimationsCompleted && a->m_TaskAnimationsInvoked);
        }
    };
    auto wait = std::make_shared<Wait>();
    wait->animator = self;
    return wait;
}

// Brings the log back, closes the completed row, then reveals the new ones. The order matters:
// LayoutEntries counts active rows only, so the old row must be off and the new ones on before it
// runs.
Coroutine RestorationTaskLogViewAnimator::UpdateTasksRoutine(Handle<RestorationTaskLogViewTaskEntry> completed,
                                                             std::vector<Handle<RestorationTaskLogViewTaskEntry>> rows) {
    m_TaskAnimationsInvoked = true;
    // This entry animation undoes the exit that Override plays for a playback routine. If the
    // state is missing, the rows are still updated.
    if (Animator* animator = ViewAnimator(); animator && animator->HasState(0, DefaultEntryAnimationHash)) {
        animator->Play(DefaultEntryAnimationHash, 0);
        co_await std::make_shared<WaitForAnimation>(animator, 0);
    } else {
        Log::Warning("Trying to play default entry animation " + std::to_string(DefaultEntryAnimationHash) + " on go: " + Owner().Name() +
                     " when it doesn't exist");
    }
    if (auto* row = completed.Get()) {
        row->SetEnableAnimation(true);
        co_await PlayAndWait(row->Animator(), RestorationTaskLogViewTaskEntry::COMPLETED_STATE);
    }
    // The handle is resolved again after each wait, because the row may have been destroyed
    // meanwhile.
    if (auto* row = completed.Get()) co_await PlayAndWait(row->Animator(), RestorationTaskLogViewTaskEntry::CLOSE_STATE);
    if (auto* row = completed.Get()) row->Owner().SetActive(false);
    for (auto& r : rows)
        if (auto* row = r.Get()) row->Owner().SetActive(true);
    if (auto* view = View()) view->LayoutEntries();
    co_await EndOfFrame{};
    for (auto& r : rows) {
        auto* row = r.Get();
        if (!row) continue;
        row->SetEnableAnimation(true);
        Animator* animator = row->Animator();
        if (animator && animator->HasState(0, Animator::StringToHash(RestorationTaskLogViewTaskEntry::UNLOCKED_STATE))) {
            animator->Play(RestorationTaskLogViewTaskEntry::UNLOCKED_STATE, 0);
        } else if (auto* group = row->Owner().GetComponent<Engine::UI::CanvasGroup>()) {
            // Without an unlock state nothing else here would undo the alpha of 0, so the row is
            // shown directly.
            group->SetAlpha(1);
        }
        // Staggers several rows; a single new row skips this delay.
        if (rows.size() > 1) co_await WaitSeconds(UNLOCK_SPACING);
    }
    co_await WaitSeconds(UPDATE_TAIL);
    m_TaskAnimationsCompleted = true;
}

// Plays the exit only and registers no way back: the log returns through the entry animation in
// UpdateTasksRoutine.
void RestorationTaskLogViewAnimator::Override(Restoration::Playback::RestorationPlaybackRoutine* /*source*/) {
    Animator* animator = ViewAnimator();
    if (!animator || !animator->HasState(0, DefaultExitAnimationHash)) {
        Log::Warning("Trying to play default exit animation View Exit on go: " + Owner().Name() + " when it doesn't exist");
        return;
    }
    animator->Play(DefaultExitAnimationHash, 0);
}

void RestorationTaskLogViewAnimator::Override(RestorationExplanationView* source) { FullOverride(source); }
void RestorationTaskLogViewAnimator::Override(RestorationAreaCompletePayoutView* source) { FullOverride(source); }
void RestorationTaskLogViewAnimator::Override(RestorationComingSoonView* source) { FullOverride(source); }
void RestorationTaskLogViewAnimator::Override(RestorationAreaCollectionListView* source) { FullOverride(source); }

// Switches the whole log off instead of sliding its parts away, and on again when the visit view
// closes.
void RestorationTaskLogViewAnimator::Override(RestorationAreaVisitView* source) {
    Handle<SceneObject> log(&Owner());
    Owner().SetActive(false);
    if (!source) return;
    // The id is known only once Add has returned, after the callback was made, so both share it
    // through a pointer. The callback uses it to remove itself and so runs once.
    auto id = std::make_shared<Event<UIView*>::Id>(0);
    *id = source->OnClose().Add([log, id, source](UIView*) {
        source->OnClose().Remove(*id);
        if (auto* o = log.Get()) o->SetActive(true);
    });
}

// Slides the registered parts away and shows them again when the source closes. Handles are kept
// for the parts hidden here, so any that are destroyed before then are skipped.
void RestorationTaskLogViewAnimator::FullOverride(UIView* source) {
    std::vector<Handle<Elements::UIHideableElement>> parts;
    for (auto* h : m_Hideables)
        if (h) {
            h->Hide();
            parts.emplace_back(h);
        }
    if (!source) return;
    auto id = std::make_shared<Event<UIView*>::Id>(0);
    *id = source->OnClose().Add([parts, id, source](UIView*) {
        source->OnClose().Remove(*id);
        for (auto& p : parts)
            if (auto* h = p.Get()) h->Show();
    });
}

void RestorationTaskLogViewAnimator::OnAnimateExit() {
    // Enabled before the base class handles the exit, since a disabled Animator doesn't advance
    // its states.
    if (Animator* animator = ViewAnimator()) animator->SetEnabled(true);
    UIViewAnimator::OnAnimateExit();
}

} // namespace Velmora::UI
