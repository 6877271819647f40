#pragma once
#include "Code/UI/UIViewAnimator.h"
#include "Code/UI/Views/DialogueView.h"

namespace Velmora::Engine {
class Animator;
}

namespace Velmora::UI::Animation {

// The conversation's entry: plays the layout's "layout_entry" state to its end, then reports the entry
// complete (the view then starts the conversation). The exit is the base one.
class DialogueViewAnimator : public UIViewAnimatorOf<DialogueView> {
public:
    static constexpr const char* ENTRY_STATE = "layout_entry";

protected:
    void OnPrepareAnimation(DialogueView* view) override;
    void OnAnimateEntry() override;

private:
    Engine::Coroutine DialogueViewEntryAnimationRoutine();
    Engine::Handle<Engine::Animator> m_DialogueAnimator;
};

} // namespace Velmora::UI::Animation
