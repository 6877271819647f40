/*
 * Decides from player data what a hub visit settles, starting from a plan with every flag off and
 * letting independent checks switch flags on. No check clears a flag, so several may ask to hold
 * the level transition and their order does not change the result. The checks write to the local
 * plan by reference, so the guard must run each one before it returns and must not store it.
 */
#include "Code/Data/HubVisitPlanner.h"

#include "Code/Data/DataSource.h"
#include "Code/Data/HourlyReward/HourlyRewardHandler.h"
#include "Code/Data/Level/LevelProvider.h"
#include "Code/Data/Progression/FunctionalityConditions.h"
#include "Code/Data/Progression/ProgressionTags.h"
#include "Code/Data/ProgressionData.h"
#include "Code/Data/ReviewRequest/ReviewRequestAvailability.h"
#include "Code/Data/StarsData.h"

namespace Velmora::Data {

HubVisitPlan HubVisitPlanner::Plan(bool afterGame, const Guard& guard) {
    HubVisitPlan plan;
    if (afterGame) {
        plan.SettleGameResults = true;
        guard("the star chest check", [&] {
            // The win saved its stars before the hub opened: the held stars already include them.
            if (DataSource::OfType<StarsData>().Stars() >= StarsData::STAR_CHEST_CAPACITY) plan.HoldLevelTransition = true;
        });
        guard("the hourly reward check", [&] {
            if (DataSource::OfType<HourlyRewardHandler>().Claimable()) plan.HoldLevelTransition = true;
        });
    }
    guard("the rating request check", [&] {
        const bool due = ProgressionData::FetchFunctionalityConditionStatus<Progression::ReviewRequestAvailability>();
        if (afterGame && due && !Progression::ReviewRequestAvailability::RequestSatisfied()) {
            plan.HoldLevelTransition = true;
            plan.RequestReview = true;
        }
    });
    // Only holds the transition; the introduction itself is scheduled by HourlyRewardHandler when
    // the hub view is created, under the same unlock condition.
    guard("the hourly reward introduction check", [&] {
        if (ProgressionData::FetchFunctionalityConditionStatus<Progression::HourlyRewardFunctionalityUnlock>() &&
            ProgressionData::FetchProgressionTagStatus<Progression::HourlyRewardIntroduced>() ==
                Progression::ProgressionTagStatus::Unreached)
            plan.HoldLevelTransition = true;
    });
    guard("the bonus popup check", [&] {
        auto& progression = DataSource::OfType<ProgressionData>();
        if (LevelProvider::IsBonus() && !progression.WasBonusPopupShowed()) {
            // Marked before the plan flags are set: if this call throws, the popup is not planned.
            // On the next visit the mark is found and this check no longer holds the transition.
            progression.SetWasBonusPopupShowed(true);
            plan.HoldLevelTransition = true;
            plan.ShowBonusPopup = true;
        }
    });
    return plan;
}

} // namespace Velmora::Data
