#pragma once
#include "Code/UI/Views/HubView.h"

namespace Velmora::UI {

// After a win: the stars just won fly into the star chest one by one. They were saved with the rest of the
// win before the hub opened; this routine only shows them arriving, so the hub's star count reads the saved
// stars less those still in flight (StarsInFlight). Until the star chest and its flying stars are on the
// hub, the stars land one every STAR_INTERVAL seconds. A routine destroyed before its stars have landed
// (the hub unloaded, the process ended) loses nothing.
class HubViewStarDepositRoutine : public HubView::SettlementRoutine {
public:
    static constexpr float STAR_INTERVAL = 0.2f;
    int StarCount() const { return m_StarCount; }
    void Begin() override;
    // Stars of every live deposit routine that have not landed yet.
    static int StarsInFlight();

protected:
    void OnHubViewProvided(HubView* hub) override;
    void OnDestroy() override;

private:
    Engine::Coroutine Run();
    void Land(int stars);
    int m_StarCount = 0;
    int m_InFlight = 0;
};

} // namespace Velmora::UI
