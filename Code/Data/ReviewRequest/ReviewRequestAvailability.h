#pragma once
#include <memory>
#include <string>

#include "Code/Data/Progression/FunctionalityCondition.h"
#include "Code/Data/ReviewRequest/RatePopupData.h"

namespace Velmora::Data::Progression {

// When to ask the player to rate the game, and the request itself. Per application version: wait for the
// target level number, ask; then rated or declined for good (no more requests in this version), or
// postponed (the target moves ReRequestInterval levels past the current one). A new version resets rated
// and declined and moves the target past the current level, never below the current target. The keys are
// written directly by these operations.
class ReviewRequestAvailability : public FunctionalityCondition {
public:
    static constexpr const char* KEY_REQUESTED = "ReviewRequestAvailability.RequestSatisfied";
    static constexpr const char* KEY_DONT_REQUEST = "ReviewRequestAvailability.DontAskAgain";
    static constexpr const char* KEY_LEVEL_TARGET = "ReviewRequestAvailability.LevelTarget";
    static constexpr const char* KEY_VERSION = "ReviewRequestAvailability.Version";

    // True when the level number has reached the target, the player has not rated and may be asked.
    bool Satisfied(const ProgressionData& progression) const override;

    static bool RequestSatisfied();
    // True also records the application version in which the player rated.
    static void SetRequestSatisfied(bool value);
    static bool AskAgain();
    static void SetAskAgain(bool value);
    // Moves the level target to level, never lower (a lower level is refused with a log line).
    static void OverrideRequestTarget(int level, const RatePopupData& config);
    // Opens the rating popup and handles its answer.
    static void Request();

    // The registered condition, or (until it is registered) one kept by the process.
    static ReviewRequestAvailability& Registered();
    const RatePopupData& Config() const;

private:
    mutable std::shared_ptr<RatePopupData> _ratePopupData;
};

} // namespace Velmora::Data::Progression
