#pragma once
#include "Code/UI/UIViewAnimator.h"
#include "Code/UI/Views/LandingScreenView.h"

namespace Velmora::UI::Animation {

// Entry: the "View Entry" state played from its start to its end. Exit: a 0.7 s fade through black whose
// dark point reports the exit complete, so the screen is unloaded behind the black.
class LandingScreenViewAnimator : public UIViewAnimatorOf<LandingScreenView> {
protected:
    void OnAnimateEntry() override;
    void OnAnimateExit() override;
    void OnPrepareAnimation(LandingScreenView*) override {}

private:
    Engine::Coroutine EntryRoutine();
};

} // namespace Velmora::UI::Animation
