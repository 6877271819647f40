#pragma once
#include <array>

#include "Code/Data/DailyLoginBonus/DailyLoginBonusConfig.h"
#include "Code/UI/UIView.h"
#include "Code/UI/Views/DailyLoginBonusView_Components/DailyLoginBonusViewGlobalStreakProgressRenderer.h"
#include "Code/UI/Views/DailyLoginBonusView_Components/DailyLoginBonusViewLocalPayoutRenderer.h"
#include "Engine/UI/CanvasGroup.h"

namespace Velmora::Audio {
class SFXCue;
}

namespace Velmora::UI {

struct DailyLoginBonusViewModel {
    int GlobalStreak = 1; // day 1..30 of the thirty-day cycle, today included
    int LocalStreak = 1;  // day 1..7 of the week, today included
};

// The daily login bonus: the week's seven chests with their state, the thirty-day bar with its fixed bonus
// chests, today's entry and the bar animated in. A fixed chest of today is paid when the entry sequence
// ends (once per day), today's daily chest when the player claims it (the close), which also marks the day
// paid.
class DailyLoginBonusView : public UIViewOf<DailyLoginBonusViewModel> {
public:
    using DailyLoginBonusViewModel = UI::DailyLoginBonusViewModel;
    using PayoutStatus = DailyLoginBonusViewPayoutRenderer::PayoutStatus;
    static constexpr const char* PAYOUT_CONTEXT = "daily_login";

    Audio::SFXCue* m_SFXCueClaimed = nullptr;
    DailyLoginBonusViewGlobalStreakProgressRenderer* m_GlobalStreakProgressRenderer = nullptr;
    std::array<DailyLoginBonusViewLocalPayoutRenderer*, 7> m_LocalDailyStreakRenderers{};

    DailyLoginBonusViewGlobalStreakProgressRenderer* GlobalStreakProgressRenderer() const { return m_GlobalStreakProgressRenderer; }
    const std::array<DailyLoginBonusViewLocalPayoutRenderer*, 7>& LocalDailyStreakRenderers() const { return m_LocalDailyStreakRenderers; }
    Engine::UI::CanvasGroup* CanvasGroup() const { return m_CanvasGroup.Get(); }
    const Data::Configuration::DailyLoginBonusConfig* Config() const;

    static DailyLoginBonusView* Create(int globalStreak, int localStreak);

    void UIEvent_OnClaimButtonPress() { Close(); }
    void OnStreakProgressionAnimationsComplete();
    void Close() override;

    static DailyLoginBonusView* BuildTemplate(Engine::SceneObject& root);

protected:
    void OnCreate() override;
    void OnPrepareView() override;
    void OnViewLoaded(const DailyLoginBonusViewModel& model) override;

private:
    Engine::Handle<Engine::UI::CanvasGroup> m_CanvasGroup;
};

} // namespace Velmora::UI
