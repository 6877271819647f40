#pragma once
#include <functional>

#include "Code/Settlement/SettlementRoutine.h"

namespace Velmora::UI {

class TreasureHuntCampaignButton;
class UIView;

// The treasure hunt's one-time introduction on the hub where it started: its popup, then, 0.4 s after the
// popup (and a level set-up opened from it) has closed, the hunt's button comes onto the shelf.
// OnIntroduced runs as soon as the popup has closed.
class TreasureHuntIntroduction : public Settlement::SettlementRoutine {
public:
    static constexpr const char* NO_BUTTON_ERROR = "failed to resolve campaign button reference";
    std::function<void()> OnIntroduced;

    void Begin() override;

protected:
    void OnPrepareRoutine() override;
    void OnHubViewProvided(Settlement::ISettlementHub* hub) override;
    // Opens the hunt's introduction popup.
    virtual UIView* CreateIntroductionView();

private:
    Engine::Coroutine Run();

    Engine::Handle<TreasureHuntCampaignButton> m_CampaignButton;
};

} // namespace Velmora::UI
