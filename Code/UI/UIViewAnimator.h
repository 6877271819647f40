#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "Code/Extensions/TypeExtensions.h"
#include "Engine/Animation/Tween.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Routines/Coroutine.h"

namespace Velmora::Engine {
class Animator;
}

namespace Velmora::UI {

// Plays a view's entry and exit animations and reports their end; sits beside the view on its root
// object. The base plays the "View Entry" / "View Exit" states of the object's animation state machine and
// completes at once when there is no state machine (or, with a warning, no such state). Every derived
// sequence ends with InvokeEntryAnimationCompletion / InvokeExitAnimationCompletion: the view manager keeps
// the view non-interactable until the first and unloads a closing view on the second.
class UIViewAnimator : public Engine::Component {
public:
    static constexpr float DefaultFadeDuration = 0.25f;
    static constexpr int DefaultAnimationLayer = 0;
    static constexpr const char* DefaultEntryAnimationName = "View Entry";
    static constexpr const char* DefaultExitAnimationName = "View Exit";

    const std::int32_t DefaultEntryAnimationHash;
    const std::int32_t DefaultExitAnimationHash;

    Engine::Event<> OnEntryAnimationComplete;
    Engine::Event<> OnExitAnimationComplete;

    UIViewAnimator();

    void AnimateEntry() {
        OnPrepareAnimation();
        OnAnimateEntry();
    }
    void AnimateExit() { OnAnimateExit(); }

    bool EntryAnimationComplete() const { return *m_EntryAnimationComplete; }
    bool ExitAnimationComplete() const { return *m_ExitAnimationComplete; }
    // Waits that end once the flag is set (at once when it already is).
    std::shared_ptr<Engine::IWaitCondition> WaitForEntryAnimation() const;
    std::shared_ptr<Engine::IWaitCondition> WaitForExitAnimation() const;

    bool PlayAnimation(const std::string& name);
    bool PlayAnimation(std::int32_t hash);

    // Alpha fades of the animator's object through its canvas group (added when missing).
    virtual void FadeIn(float duration);
    virtual void FadeOut(float duration, std::function<void()> onComplete);

protected:
    virtual void OnPrepareAnimation() {}
    virtual void OnAnimateEntry();
    virtual void PerformEntryAnimation() { InvokeEntryAnimationCompletion(); }
    virtual void OnAnimateExit();
    virtual void PeformExitAnimation() { InvokeExitAnimationCompletion(); }

    void InvokeEntryAnimationCompletion();
    void InvokeExitAnimationCompletion();
    Engine::Animator* ViewAnimator();

private:
    Engine::Coroutine DefaultAnimationRoutine(bool entry);
    std::shared_ptr<bool> m_EntryAnimationComplete = std::make_shared<bool>(false);
    std::shared_ptr<bool> m_ExitAnimationComplete = std::make_shared<bool>(false);
    Engine::Handle<Engine::Animator> m_ViewAnimator;
    bool m_ViewAnimatorResolved = false;
    Engine::TweenKillHandle m_Fade;
};

// An animator bound to its view type: the view of type T on the same
// object is resolved once, on the first preparation, and handed to OnPrepareAnimation(T*).
template <class T>
class UIViewAnimatorOf : public UIViewAnimator {
public:
    T* View() const { return m_View.Get(); }

protected:
    void OnPrepareAnimation() final {
        if (m_View.WasSet()) return;
        T* view = Owner().template GetComponent<T>();
        if (!view) throw std::runtime_error("failed to resolve expected " + TypeExtensions::ToPrettyType<T>() + " reference");
        m_View = view;
        OnPrepareAnimation(view);
    }
    virtual void OnPrepareAnimation(T* /*view*/) {}

private:
    Engine::Handle<T> m_View;
};

} // namespace Velmora::UI
