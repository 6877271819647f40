#pragma once
#include "Code/UI/Views/HubView.h"

namespace Velmora::UI {

// After a win: the play button first shows the level just won, then animates to the new level; the routine
// completes 0.15 s after the animation has ended.
class HubViewLevelProgressionRoutine : public HubView::SettlementRoutine {
public:
    static constexpr float AFTER_ANIMATION_DELAY = 0.15f;
    void Begin() override;

protected:
    void OnHubViewProvided(Settlement::ISettlementHub* hub) override;

private:
    Engine::Coroutine Run();
    Engine::Handle<HubViewPlayButton> m_PlayButton;
};

} // namespace Velmora::UI
