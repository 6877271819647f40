/*
 * Gives a prepared routine the open hub at once, or else leaves a callback that waits for the next
 * announced hub.
 */
#include "Code/Settlement/SettlementRoutine.h"

namespace Velmora::Settlement {
namespace {

// The routines waiting for a hub, in the order they began waiting.
Engine::Event<ISettlementHub&>& NextHub() {
    static Engine::Event<ISettlementHub&> next;
    return next;
}

} // namespace

void SettlementRoutine::Prepare() {
    // Runs before any hub is provided here, so OnHubViewProvided can count on this preparation.
    OnPrepareRoutine();
    if (ISettlementHub* hub = ISettlementHub::Open()) {
        Provide(*hub);
        return;
    }
    m_AwaitingHub = true;
    // The callback may outlive the routine, so it holds a handle and checks it rather than
    // capturing this.
    Engine::Handle<SettlementRoutine> self(this);
    m_HubAnnouncedSubscription = NextHub().Add([self](ISettlementHub& hub) {
        SettlementRoutine* routine = self.Get();
        if (!routine || !routine->m_AwaitingHub) return;
        NextHub().Remove(routine->m_HubAnnouncedSubscription);
        routine->Provide(hub);
    });
}

void SettlementRoutine::Provide(ISettlementHub& hub) {
    m_AwaitingHub = false;
    // Set before the hook, so GetHubView already answers inside it.
    m_HubView = &hub;
    OnHubViewProvided(&hub);
}

void SettlementRoutine::ProvideAwaiting(ISettlementHub& hub) { NextHub().Raise(hub); }

void SettlementRoutine::ResetForTests() { NextHub().Clear(); }

void SettlementRoutine::OnDestroy() {
    if (m_AwaitingHub) NextHub().Remove(m_HubAnnouncedSubscription);
}

} // namespace Velmora::Settlement
