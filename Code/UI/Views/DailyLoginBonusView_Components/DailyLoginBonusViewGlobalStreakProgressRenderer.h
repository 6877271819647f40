#pragma once
#include <functional>
#include <vector>

#include "Code/Data/DailyLoginBonus/DailyLoginBonusConfig.h"
#include "Code/UI/Views/DailyLoginBonusView_Components/DailyLoginBonusViewGlobalPayoutRenderer.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Engine/UI/Slider.h"

namespace Velmora::UI {

// The thirty-day bar: a display-only slider from 0 to 30 with a marker for each fixed bonus chest.
class DailyLoginBonusViewGlobalStreakProgressRenderer : public Engine::Component {
public:
    static constexpr float DAYS = 30;
    // The marker template, and how a copy of it is made under a parent (the template's own look).
    DailyLoginBonusViewGlobalPayoutRenderer* m_PayoutEntry = nullptr;
    std::function<DailyLoginBonusViewGlobalPayoutRenderer*(Engine::UI::RectTransform& parent)> m_PayoutEntryBuilder;

    void OnPrepareElement(const Data::Configuration::DailyLoginBonusConfig& config, int day);
    float Progress() const;
    void SetProgress(float value);
    float ProgressMin() const;
    float ProgressMax() const;
    const std::vector<DailyLoginBonusViewGlobalPayoutRenderer*>& Markers() const { return m_Markers; }

protected:
    void OnCreate() override;

private:
    Engine::Handle<Engine::UI::Slider> m_ProgressSlider;
    std::vector<DailyLoginBonusViewGlobalPayoutRenderer*> m_Markers;
};

} // namespace Velmora::UI
