#pragma once
#include "Code/Campaigns/LevelClimbCampaign/Views/LevelClimbProgressWidget.h"
#include "Code/UI/Views/LevelCompleteRackupView.h"

namespace Velmora::UI {

// After a counted win, on the rack-up screen: the climb's widget fills by one level, the climb counts the
// win, and a chest reached is paid at once and opened on screen; the rack-up closes only after that.
class LevelClimbRackupRoutine : public LevelCompleteRackupView::PostRackupRoutine {
public:
    static constexpr float FILL_DURATION = 0.6f;
    Engine::Handle<LevelClimbProgressWidget> m_Widget;

    void Begin(LevelCompleteRackupView& view) override;

private:
    Engine::Coroutine Run();
};

} // namespace Velmora::UI
