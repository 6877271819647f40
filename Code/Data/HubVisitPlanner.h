#pragma once
#include <functional>

namespace Velmora::Data {

// What a visit of the hub settles, decided from the player data as the hub loads.
struct HubVisitPlan {
    // After a level: the star deposit, then the level progression.
    bool SettleGameResults = false;
    // The hub does not move on to the next level's set-up by itself (a chest, a reward, a request or a
    // notice comes first).
    bool HoldLevelTransition = false;
    bool RequestReview = false;
    bool ShowBonusPopup = false;
};

// The hub's decisions about a visit. Each check runs through the guard under its name, so one that
// fails (a missing data source) leaves the others standing.
class HubVisitPlanner {
public:
    using Check = std::function<void()>;
    using Guard = std::function<void(const char* what, const Check& check)>;

    // afterGame: the hub opens with a level's results. Planning the bonus notice marks it shown (saved at
    // once), so it shows once.
    static HubVisitPlan Plan(bool afterGame, const Guard& guard);
};

} // namespace Velmora::Data
