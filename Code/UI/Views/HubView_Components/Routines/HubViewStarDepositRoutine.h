#pragma once
#include "Code/UI/Views/HubView.h"

namespace Velmora::UI {

// After a win: the stars just won go into the star chest one by one (each landing star is saved). Until
// the star chest and its flying stars are on the hub, the stars land one every STAR_INTERVAL seconds.
class HubViewStarDepositRoutine : public HubView::SettlementRoutine {
public:
    static constexpr float STAR_INTERVAL = 0.2f;
    int StarCount() const { return m_StarCount; }
    void Begin() override;

protected:
    void OnHubViewProvided(HubView* hub) override;

private:
    Engine::Coroutine Run();
    int m_StarCount = 0;
};

} // namespace Velmora::UI
