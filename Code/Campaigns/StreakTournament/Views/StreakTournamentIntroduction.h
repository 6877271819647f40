#pragma once
#include <functional>

#include "Code/Settlement/SettlementRoutine.h"

namespace Velmora::Data::Campaign {
class StreakTournamentCampaign;
}

namespace Velmora::UI {

// The tournament's hub routine while the player has not qualified. The first time it introduces the
// tournament (its popup, then the button comes onto the shelf); afterwards it shows the qualification
// progress, counting up the points of the level just won (ScoreEarned). When they reach the requirement it
// pays the unlimited lives as the heart lands and opens the standings. OnIntroduced runs once the popups
// have closed.
class StreakTournamentIntroduction : public Settlement::SettlementRoutine {
public:
    static constexpr const char* NO_CAMPAIGN_ERROR = "can't introduce campaign as no reference was found";
    std::function<void()> OnIntroduced;
    int ScoreEarned = 0;

    static StreakTournamentIntroduction* Create(int earned = 0);
    void Begin() override;

protected:
    void OnPrepareRoutine() override;
    void OnHubViewProvided(Settlement::ISettlementHub* hub) override;

private:
    Engine::Coroutine Introduce();
    Engine::Coroutine QualificationStep();
    Engine::Coroutine Finish();

    Data::Campaign::StreakTournamentCampaign* m_Campaign = nullptr;
};

} // namespace Velmora::UI
