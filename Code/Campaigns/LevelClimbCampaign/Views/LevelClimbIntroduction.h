#pragma once
#include <functional>

#include "Code/Settlement/SettlementRoutine.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/VerticalLayoutGroup.h"

namespace Velmora::UI {

class LevelClimbCampaignButton;

// The level climb's one-time introduction on the hub where it started: its popup (Play goes on to the next
// level, or to the out-of-lives popup without lives), then, 0.4 s after whatever the popup opened has
// closed, the climb's button slides onto the top of the shelf from the left and grows to its size. The
// button stays transparent until then. OnIntroduced runs as soon as the popup has closed.
class LevelClimbIntroduction : public Settlement::SettlementRoutine {
public:
    static constexpr const char* NO_BUTTON_ERROR = "failed to resolve campaign button reference";
    // Where the button comes in from (canvas units to the left) and how it arrives.
    static constexpr float SLIDE_DISTANCE = 240;
    static constexpr float SLIDE_DURATION = 0.2f;
    static constexpr float GROW_DURATION = 0.2f;
    static constexpr float START_SCALE = 0.8f;
    std::function<void()> OnIntroduced;

    void Begin() override;

protected:
    void OnPrepareRoutine() override;
    void OnHubViewProvided(Settlement::ISettlementHub* hub) override;

private:
    Engine::Coroutine Run();
    static void OnPopupClosed(bool wantsContinue);

    void PrepareButton();
    Engine::Coroutine BringButtonIn();

    bool m_WantsContinue = false;
    Engine::Handle<LevelClimbCampaignButton> m_CampaignButton;
    Engine::Handle<Engine::UI::CanvasGroup> m_ButtonCanvas;
    Engine::Handle<Engine::UI::VerticalLayoutGroup> m_CampaignButtonLayout;
    Engine::Vector2 m_Origin;
};

} // namespace Velmora::UI
