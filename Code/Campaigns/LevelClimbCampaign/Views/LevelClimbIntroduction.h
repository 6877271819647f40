#pragma once
#include <functional>

#include "Code/UI/Views/HubView.h"

namespace Velmora::UI {

class LevelClimbCampaignButton;

// The level climb's one-time introduction on the hub where it started: its popup (Play goes on to the next
// level, or to the out-of-lives popup without lives), then, 0.4 s after whatever the popup opened has
// closed, the climb's button comes onto the shelf. OnIntroduced runs as soon as the popup has closed.
class LevelClimbIntroduction : public HubView::SettlementRoutine {
public:
    static constexpr const char* NO_BUTTON_ERROR = "failed to resolve campaign button reference";
    std::function<void()> OnIntroduced;

    void Begin() override;

protected:
    void OnPrepareRoutine() override;
    void OnHubViewProvided(HubView* hub) override;

private:
    Engine::Coroutine Run();
    static void OnPopupClosed(bool wantsContinue);

    bool m_WantsContinue = false;
    Engine::Handle<LevelClimbCampaignButton> m_CampaignButton;
};

} // namespace Velmora::UI
