#pragma once
#include "Code/UI/UIViewAnimator.h"
#include "Code/UI/Views/DailyLoginBonusView.h"
#include "Engine/Animation/Animator.h"
#include "Engine/UI/Button.h"

namespace Velmora::UI {

// The daily login screen's entry: the view fades in, today's entry is revealed above its neighbours, the
// bar moves on, and only then the claim button appears and answers.
class DailyLoginBonusViewAnimator : public UIViewAnimatorOf<DailyLoginBonusView> {
public:
    static constexpr const char* REVEAL_STATE = "Reveal";

    DailyLoginBonusView* m_DailyBonusView = nullptr;
    Engine::UI::Button* m_ClaimButton = nullptr;
    float m_GlobalProgressionIncrement = 0;

protected:
    void OnPrepareAnimation(DailyLoginBonusView* view) override;
    void OnAnimateEntry() override;

private:
    Engine::Coroutine StreakProgressionRoutine();
    Engine::Coroutine LocalStreakProgressionRoutine();
    Engine::Coroutine GlobalStreakProgressionRoutine();
    Engine::Handle<Engine::Animator> m_ClaimButtonAnimator;
};

} // namespace Velmora::UI
