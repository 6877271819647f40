/*
 * Simulates an ads service: Initialize, Load and Show each hand their answer to StandInScheduler,
 * with the outcome taken from m_settings. A request copies the settings when it is made, so later
 * changes affect only later requests. Listeners are looked up from their handles when an answer
 * runs, and one that is gone by then is skipped. The three requests do not check each other, so a
 * Show is answered without an earlier Load or Initialize.
 */
#include "Engine/Platform/Services/AdsStandIn.h"

#include "Engine/Platform/Services/StandInScheduler.h"

namespace Velmora::Engine {

const char* AdsInitializationErrorName(AdsInitializationError error) {
    switch (error) {
    case AdsInitializationError::InternalError: return "INTERNAL_ERROR";
    case AdsInitializationError::InvalidArgument: return "INVALID_ARGUMENT";
    case AdsInitializationError::AdBlockerDetected: return "AD_BLOCKER_DETECTED";
    case AdsInitializationError::Unknown: return "UNKNOWN";
    }
    // Reached only by a value outside the enum; without a default case, compilers can warn when a
    // new enumerator has no name here.
    return "UNKNOWN";
}

// The names follow the enumerators except for Initialize, which reads INITIALIZE_FAILED.
const char* AdsLoadErrorName(AdsLoadError error) {
    switch (error) {
    case AdsLoadError::Initialize: return "INITIALIZE_FAILED";
    case AdsLoadError::Internal: return "INTERNAL_ERROR";
    case AdsLoadError::InvalidArgument: return "INVALID_ARGUMENT";
    case AdsLoadError::NoFill: return "NO_FILL";
    case AdsLoadError::Timeout: return "TIMEOUT";
    case AdsLoadError::Unknown: return "UNKNOWN";
    }
    return "UNKNOWN";
}

const char* AdsShowErrorName(AdsShowError error) {
    switch (error) {
    case AdsShowError::NotInitialized: return "NOT_INITIALIZED";
    case AdsShowError::NotReady: return "NOT_READY";
    case AdsShowError::VideoPlayerError: return "VIDEO_PLAYER_ERROR";
    case AdsShowError::InvalidArgument: return "INVALID_ARGUMENT";
    case AdsShowError::NoConnection: return "NO_CONNECTION";
    case AdsShowError::AlreadyShowing: return "ALREADY_SHOWING";
    case AdsShowError::InternalError: return "INTERNAL_ERROR";
    case AdsShowError::Unknown: return "UNKNOWN";
    }
    return "UNKNOWN";
}

const char* AdsShowCompletionStateName(AdsShowCompletionState state) {
    switch (state) {
    case AdsShowCompletionState::Completed: return "COMPLETED";
    case AdsShowCompletionState::Skipped: return "SKIPPED";
    case AdsShowCompletionState::Unknown: return "UNKNOWN";
    }
    return "UNKNOWN";
}

AdsStandIn& AdsStandIn::Instance() {
    static AdsStandIn instance;
    return instance;
}

void AdsStandIn::Initialize(const std::string& gameId, bool testMode, Handle<IAdsInitializationListener> listener) {
    // Counted before the outcome is looked at, so calls that never get an answer count too.
    ++m_initializeCalls;
    m_gameId = gameId;
    m_testMode = testMode;
    const auto s = m_settings;
    if (s.start == StartOutcome::NeverAnswers) return;
    StandInScheduler::After(s.answerFrames, [this, s, listener] {
        // Set before the listener lookup, so it turns true even when the listener is gone, and is
        // already true inside OnInitializationComplete. A failure leaves the earlier value alone.
        if (s.start == StartOutcome::Complete) m_initialized = true;
        IAdsInitializationListener* l = listener.Get();
        if (!l) return;
        if (s.start == StartOutcome::Complete) l->OnInitializationComplete();
        else l->OnInitializationFailed(s.startError, "simulated initialisation failure");
    });
}

void AdsStandIn::Load(const std::string& placement, Handle<IAdsLoadListener> listener) {
    const auto s = m_settings;
    if (s.load == LoadOutcome::NeverAnswers) return;
    // The placement is captured by value because the caller's string may be gone when the answer
    // runs.
    StandInScheduler::After(s.answerFrames, [s, placement, listener] {
        IAdsLoadListener* l = listener.Get();
        if (!l) return;
        if (s.load == LoadOutcome::Loaded) l->OnAdLoaded(placement);
        else l->OnAdFailedToLoad(placement, s.loadError, "simulated load failure");
    });
}

void AdsStandIn::Show(const std::string& placement, Handle<IAdsShowListener> listener) {
    const auto s = m_settings;
    if (s.show == ShowOutcome::NeverAnswers) return;
    StandInScheduler::After(s.answerFrames, [this, s, placement, listener] {
        IAdsShowListener* l = listener.Get();
        if (!l) return;
        // A failed show reports only the failure, with no start before it.
        if (s.show == ShowOutcome::Failed) {
            l->OnAdShowFailure(placement, s.showError, "simulated show failure");
            return;
        }
        l->OnAdShowStart(placement);
        // Read when the answer runs, unlike the copied settings. With a placeholder set, its bool
        // decides between completed and skipped, and the show outcome is no longer consulted.
        if (m_placeholder) {
            m_placeholder(placement, [placement, listener](bool completed) {
                // The completion goes through the scheduler, not straight from the placeholder's
                // callback, and the listener is looked up again because it may have gone while the
                // placeholder was up.
                StandInScheduler::After(1, [placement, listener, completed] {
                    if (auto* sl = listener.Get())
                        sl->OnAdShowComplete(placement, completed ? AdsShowCompletionState::Completed
                                                                  : AdsShowCompletionState::Skipped);
                });
            });
            return;
        }
        const AdsShowCompletionState end = s.show == ShowOutcome::Completed ? AdsShowCompletionState::Completed
                                           : s.show == ShowOutcome::Skipped  ? AdsShowCompletionState::Skipped
                                                                              : AdsShowCompletionState::Unknown;
        // The delay applies a second time: with answerFrames at 3, the start comes after 3 frames
        // and the completion a further 3 later.
        StandInScheduler::After(s.answerFrames, [placement, listener, end] {
            if (auto* sl = listener.Get()) sl->OnAdShowComplete(placement, end);
        });
    });
}

// Clears only this object's own state; answers already handed to StandInScheduler are not
// withdrawn here.
void AdsStandIn::ResetForTests() {
    m_settings = Settings{};
    m_placeholder = nullptr;
    m_gameId.clear();
    m_testMode = false;
    m_initialized = false;
    m_initializeCalls = 0;
}

} // namespace Velmora::Engine
