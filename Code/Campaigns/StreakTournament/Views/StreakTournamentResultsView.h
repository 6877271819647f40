#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Code/Campaigns/StreakTournament/StreakTournamentCampaign.h"
#include "Code/Campaigns/StreakTournament/Views/StreakTournamentStandingsList.h"
#include "Code/UI/UIView.h"
#include "Code/UI/UIViewAnimator.h"
#include "Engine/UI/Label.h"

namespace Velmora::UI {

struct StreakTournamentResultsViewModel {
    std::string RewardTitle;
    std::string RewardDescription;
    std::vector<std::shared_ptr<Data::Rewards::RewardableItem>> Payout;
};

// The final standings with the claim: "Claim" when the final rank has a reward, else "Continue" (the
// consolation prize). The reward has been paid before the view opens; the claim shows it (when anything
// was paid), tells OnClaimed and closes. A second tap does nothing.
class StreakTournamentResultsView : public UIViewOf<StreakTournamentResultsViewModel> {
public:
    using ResultsViewModel = StreakTournamentResultsViewModel;
    std::function<void()> OnClaimed;

    static StreakTournamentResultsView* BuildTemplate(Engine::SceneObject& root);

    StreakTournamentStandingsList* List() const { return m_List.Get(); }
    Engine::UI::Label* ClaimLabel() const { return m_ClaimLabel.Get(); }
    void UIEvent_OnClaim();
    void UIEvent_OnInfoButtonPress();

protected:
    void OnPrepareView() override;
    void OnViewLoaded(const StreakTournamentResultsViewModel& model) override;

private:
    Engine::Handle<Engine::UI::Label> m_ClaimLabel;
    Engine::Handle<StreakTournamentStandingsList> m_List;
    Engine::Handle<UIViewAnimator> m_ViewAnimator;
    Data::Campaign::StreakTournamentCampaign* m_Campaign = nullptr;
    Engine::Event<>::Id m_EntrySubscription = 0;
    bool m_Claimed = false;
};

} // namespace Velmora::UI
