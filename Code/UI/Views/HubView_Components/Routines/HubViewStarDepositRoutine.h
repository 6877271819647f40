#pragma once
#include "Code/UI/Views/HubView.h"
#include "Engine/Core/Event.h"

namespace Velmora::UI {

class HubViewStarAnimator;

// After a win: the stars just won fly into the star chest meter. They were saved with the rest of the win
// before the hub opened; this routine only shows them arriving: the meter reads the saved stars less those
// still in flight (StarsInFlight) and a landing awards nothing. A routine destroyed before its stars have
// landed (the hub unloaded, the process ended) loses nothing.
class HubViewStarDepositRoutine : public HubView::SettlementRoutine {
public:
    int StarCount() const { return m_StarCount; }
    void Begin() override;
    // Stars of every live deposit routine that have not landed yet.
    static int StarsInFlight();
    // Raised whenever a star has landed (or stopped being in flight), for what shows the count.
    static inline Engine::Event<> OnStarPresented;

protected:
    void OnHubViewProvided(Settlement::ISettlementHub* hub) override;
    void OnDestroy() override;

private:
    Engine::Coroutine Run();
    void Land(int stars);
    Engine::Handle<HubViewStarAnimator> m_StarAnimator;
    Engine::Event<>::Id m_LandingSubscription = 0;
    int m_StarCount = 0;
    int m_InFlight = 0;
};

} // namespace Velmora::UI
