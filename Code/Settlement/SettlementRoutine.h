#pragma once
#include "Code/Routine/Routine.h"
#include "Code/Settlement/ISettlementHub.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Object.h"

namespace Velmora::Settlement {

// The base of every hub settlement routine. It is provided with a hub once one exists (at once when a hub is
// open as it is created, else with the next hub announced) and again, with the live hub, when a later hub's
// settlement runs it. The hub view names it HubView::SettlementRoutine.
class SettlementRoutine : public Routine {
public:
    ISettlementHub* GetHubView() const { return m_HubView.Get(); }

    // A new routine of type T (not begun), prepared and provided with the open hub, or with the next hub
    // to be announced when none is open.
    template <class T>
    static T* Create() {
        T* routine = Routine::Create<T>();
        static_cast<SettlementRoutine*>(routine)->Prepare();
        return routine;
    }

    // Gives the routine its hub: the hub that runs it calls this when the routine was provided with another.
    void Provide(ISettlementHub& hub);

    // Provides every routine waiting for a hub with this one (the hub's announcement does so).
    static void ProvideAwaiting(ISettlementHub& hub);
    // Forgets the routines waiting for a hub (tests).
    static void ResetForTests();

protected:
    virtual void OnPrepareRoutine() {}
    virtual void OnHubViewProvided(ISettlementHub* /*hub*/) {}
    void OnDestroy() override;

private:
    void Prepare();

    Engine::Handle<ISettlementHub> m_HubView;
    bool m_AwaitingHub = false;
    Engine::Event<ISettlementHub&>::Id m_HubAnnouncedSubscription = 0;
};

} // namespace Velmora::Settlement
