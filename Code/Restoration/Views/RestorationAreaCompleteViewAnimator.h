#pragma once
#include <memory>

#include "Code/UI/UIViewAnimator.h"
#include "Code/Restoration/Views/RestorationAreaCompleteView.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Routines/Coroutine.h"

namespace Velmora::UI {

// The area-complete celebration's animator. Its state machine has three states: "View Entry" fades the
// screen in and reports, at its end, that a tap may continue; "Hide" fades it out and then has the hub's
// scene prepared for the replay; "Restore" brings it back. The entry plays "View Entry", then holds the
// screen ENTRY_WAIT_PERIOD longer before it completes (only then does the screen take taps).
class RestorationAreaCompleteViewAnimator : public UIViewAnimatorOf<RestorationAreaCompleteView> {
public:
    static constexpr float ENTRY_WAIT_PERIOD = 2.0f;
    static constexpr float ENTRY_DURATION = 0.6f;
    static constexpr float HIDE_DURATION = 0.4f;
    static constexpr const char* HIDE_STATE = "Hide";
    static constexpr const char* RESTORE_STATE = "Restore";
    static constexpr const char* HIDE_MISSING_ERROR = "failed to play Hide animation as no layer with expected name exists";

    // The state machine of the template.
    static std::shared_ptr<Engine::AnimatorController> Controller();

    // Plays "Hide" and marks the screen hidden when it has played.
    void BeginHide();
    void Restore() { PlayAnimation(RESTORE_STATE); }
    bool Hidden() const { return m_Hidden; }

protected:
    void OnPrepareAnimation(RestorationAreaCompleteView* view) override;
    void OnAnimateEntry() override;

private:
    Engine::Coroutine EntryRoutine();
    Engine::Coroutine HideRoutine();

    bool m_Hidden = false;
};

} // namespace Velmora::UI
