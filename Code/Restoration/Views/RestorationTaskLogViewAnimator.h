/*
 * Declares the motion side of the task log: settings for the token flight, coroutines for the
 * flight and for the row sequence, and an Override overload for each kind of source that may take
 * the view's space. UpdateTasks hands back a condition to wait on, while WithdrawTokensRoutine is
 * itself a coroutine and takes a completion callback. Rows that have to survive a wait are carried
 * as handles in the private coroutines, since a row's object may be destroyed while a coroutine is
 * suspended.
 */
#pragma once
#include <functional>
#include <vector>

#include "Code/Restoration/Runtime/RestorationPlaybackRoutine.h"
#include "Code/UI/UIView.h"
#include "Code/UI/UIViewAnimator.h"
#include "Engine/Animation/AnimationCurve.h"

namespace Velmora::Engine::UI {
class RectTransform;
}
namespace Velmora::UI::Animation {
class UIBezier;
}
namespace Velmora::UI::Elements {
class BalanceLabel;
class UIHideableElement;
}

namespace Velmora::UI {

// Declaring these names is enough here, as they serve only as template arguments and pointer
// targets; code that calls into them needs their headers.
class RestorationTaskLogView;
class RestorationTaskLogViewTaskEntry;
class RestorationExplanationView;
class RestorationAreaCompletePayoutView;
class RestorationComingSoonView;
class RestorationAreaCollectionListView;
class RestorationAreaVisitView;

// The task log's motion: the token flight of a purchase, the row sequence after the playback, and the
// screen stepping aside for the playback and for the restoration popups opened over it.
class RestorationTaskLogViewAnimator : public UIViewAnimatorOf<RestorationTaskLogView>,
                                       public UIView::IViewSpaceOverrideOf<Restoration::Playback::RestorationPlaybackRoutine>,
                                       public UIView::IViewSpaceOverrideOf<RestorationExplanationView>,
                                       public UIView::IViewSpaceOverrideOf<RestorationAreaCompletePayoutView>,
                                       public UIView::IViewSpaceOverrideOf<RestorationComingSoonView>,
                                       public UIView::IViewSpaceOverrideOf<RestorationAreaCollectionListView>,
                                       public UIView::IViewSpaceOverrideOf<RestorationAreaVisitView> {
public:
    static constexpr float UNLOCK_SPACING = 0.15f;
    static constexpr float UPDATE_TAIL = 0.5f;

    // Builds one flying token under the given parent, inactive.
    std::function<Engine::SceneObject*(Engine::SceneObject*)> m_TokenTemplate;
    // Plain pointers, null until they are assigned from outside; the class declares no ownership
    // of them.
    Engine::SceneObject* m_TokenParent = nullptr;
    Animation::UIBezier* m_TokenPath = nullptr;
    float m_TokenPathDuration = 1.0f;
    // The curve runs from 0 to 1 in both time and value, so it shapes a normalised progress and
    // need not change when m_TokenPathDuration does.
    Engine::AnimationCurve m_TokenPathInterpolation = Engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    float m_TokenInstanceDelay = 0.1f;
    float m_TokenCompletionDelay = 1.0f;
    bool m_TaskAnimationsCompleted = false;
    bool m_TaskAnimationsInvoked = false;
    std::vector<Elements::UIHideableElement*> m_Hideables; // close button, progress, balance, tasks

    std::shared_ptr<Engine::IWaitCondition> UpdateTasks(Engine::Handle<RestorationTaskLogViewTaskEntry> completed,
                                                        std::vector<RestorationTaskLogViewTaskEntry*> rows);
    Engine::Coroutine WithdrawTokensRoutine(Elements::BalanceLabel* label, RestorationTaskLogViewTaskEntry* target, int tokens,
                                            std::function<void()> onComplete);

    // The static type of the source picks the overload, so a source passed as a plain UIView
    // pointer matches none of them.
    void Override(Restoration::Playback::RestorationPlaybackRoutine* source) override;
    void Override(RestorationExplanationView* source) override;
    void Override(RestorationAreaCompletePayoutView* source) override;
    void Override(RestorationComingSoonView* source) override;
    void Override(RestorationAreaCollectionListView* source) override;
    // The whole task log steps out while an area is visited.
    void Override(RestorationAreaVisitView* source) override;

protected:
    void OnAnimateExit() override;

private:
    // Takes the common base, so one body can serve several of the view overloads.
    void FullOverride(UIView* source);
    Engine::Coroutine WithdrawTokenRoutine(Engine::SceneObject* token, Engine::Handle<RestorationTaskLogViewTaskEntry> target);
    // The parameters are taken by value because a coroutine keeps its own copies across
    // suspension; a reference could dangle once the caller's vector is gone.
    Engine::Coroutine UpdateTasksRoutine(Engine::Handle<RestorationTaskLogViewTaskEntry> completed,
                                         std::vector<Engine::Handle<RestorationTaskLogViewTaskEntry>> rows);
    static Engine::Coroutine PlayAndWait(Engine::Animator* animator, const char* state);
};

} // namespace Velmora::UI
