#pragma once
#include <array>

#include "Code/Campaigns/LevelClimbCampaign/LevelClimbCampaign.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/RectTransform.h"

namespace Velmora::UI {

// The climb's progress toward its next chest: the chest, a bar filling from the last chest to the next
// and the count "{0}/{1}" of levels on that stretch.
class LevelClimbProgressWidget : public Engine::Component {
public:
    static constexpr const char* FORMAT = "{0}/{1}";

    // The widget under parent, its top `top` units below the parent's top, showing the climb at level.
    static LevelClimbProgressWidget* Build(Engine::UI::RectTransform& parent, float top, int level,
                                           const std::array<Data::Campaign::LevelClimbCampaign::Payout, 3>& payouts);
    // Where the rack-up screen shows it (the level set-up places it in its widget area).
    static constexpr float RACKUP_TOP = 70;

    void Show(int level);
    // One level more, the bar filling over duration seconds.
    Engine::Coroutine AnimateTo(int level, float duration);
    const std::string& Text() const;
    // The widget's chest, where a paid chest's presentation starts.
    Engine::UI::RectTransform* RewardIcon() const { return m_Chest.Get(); }
    // Taps on the widget open the climb's information; on the rack-up it takes none.
    void DisableInput();
    void UIEvent_OnInformationButtonPress();

    // The stretch that level lies on: the levels climbed since the last chest, and the stretch's length.
    static std::pair<int, int> Stretch(int level, const std::array<Data::Campaign::LevelClimbCampaign::Payout, 3>& payouts);

private:
    void ShowFill(float fraction);

    std::array<Data::Campaign::LevelClimbCampaign::Payout, 3> m_Payouts;
    Engine::Handle<Engine::UI::Label> m_Label;
    Engine::Handle<Engine::UI::RectTransform> m_Fill;
    Engine::Handle<Engine::UI::RectTransform> m_Chest;
    float m_FillWidth = 0;
};

} // namespace Velmora::UI
