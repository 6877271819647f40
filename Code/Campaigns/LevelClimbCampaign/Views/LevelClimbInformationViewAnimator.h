#pragma once
#include "Code/Campaigns/LevelClimbCampaign/Views/LevelClimbInformationView.h"
#include "Code/UI/UIViewAnimator.h"
#include "Engine/Routines/Coroutine.h"

namespace Velmora::UI::Animation {

// The level climb's information popup: its state machine rests until the popup comes in ("layout_entry")
// and goes ("layout_exit"); on the way out it sorts on its own canvas so nothing opened meanwhile cuts
// into the fade.
class LevelClimbInformationViewAnimator : public UIViewAnimatorOf<LevelClimbInformationView> {
public:
    static constexpr const char* ENTRY_STATE = "layout_entry";
    static constexpr const char* EXIT_STATE = "layout_exit";

protected:
    void OnPrepareAnimation(LevelClimbInformationView* view) override;
    void OnAnimateEntry() override;
    void OnAnimateExit() override;

private:
    Engine::Coroutine Play(const char* state, bool entry);
};

} // namespace Velmora::UI::Animation
