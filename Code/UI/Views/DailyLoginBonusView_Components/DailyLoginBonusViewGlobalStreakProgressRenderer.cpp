/*
 * Drives the thirty-day bar and places its bonus chest markers. OnCreate finds the slider,
 * OnPrepareElement then sets its range and value and builds one marker per fixed payout, and the
 * progress accessors let a caller read or move the bar afterwards. Every use of the slider goes
 * through a handle that is checked first.
 */
#include "Code/UI/Views/DailyLoginBonusView_Components/DailyLoginBonusViewGlobalStreakProgressRenderer.h"

#include "Engine/Log/Log.h"

namespace Velmora::UI {

using Engine::UI::RectTransform;

void DailyLoginBonusViewGlobalStreakProgressRenderer::OnCreate() {
    auto* slider = Owner().GetComponent<Engine::UI::Slider>();
    // Logged rather than thrown: without a slider the markers are still built, and Progress and
    // ProgressMin return 0.
    if (!slider)
        Engine::Log::Error("DailyLoginBonusViewGlobalStreakProgressRenderer expected Slider component but none was found .. please resolve");
    m_ProgressSlider = slider;
}

void DailyLoginBonusViewGlobalStreakProgressRenderer::OnPrepareElement(const Data::Configuration::DailyLoginBonusConfig& config,
                                                                      int day) {
    if (auto* slider = m_ProgressSlider.Get()) {
        slider->SetInteractable(false);
        slider->SetRange(0, DAYS);
        slider->SetValueWithoutNotify(static_cast<float>(day));
    }
    if (!m_PayoutEntry || !m_PayoutEntryBuilder) return;
    // Markers become siblings of the template, so their anchors are fractions of the same parent.
    RectTransform* parent = m_PayoutEntry->Owner().Parent()->GetComponent<RectTransform>();
    for (const auto& payout : config.FixedPayouts()) {
        DailyLoginBonusViewGlobalPayoutRenderer* marker = m_PayoutEntryBuilder(*parent);
        if (!marker) continue;
        auto* rt = marker->Owner().GetComponent<RectTransform>();
        // Same 0 to 30 scale as the slider: day 15 anchors at 0.5, day 30 at 1.
        const float at = static_cast<float>(payout.Day) / DAYS;
        rt->SetAnchors({at, 0.5f}, {at, 0.5f});
        rt->SetAnchoredPosition({0, 0});
        marker->SetReward(payout.Reward);
        marker->SetDay(payout.Day);
        m_Markers.push_back(marker);
    }
    // Hidden last, since the template itself stands for no payout.
    m_PayoutEntry->Owner().SetActive(false);
}

float DailyLoginBonusViewGlobalStreakProgressRenderer::Progress() const {
    auto* slider = m_ProgressSlider.Get();
    return slider ? slider->Value() : 0;
}

void DailyLoginBonusViewGlobalStreakProgressRenderer::SetProgress(float value) {
    if (auto* slider = m_ProgressSlider.Get()) slider->SetValueWithoutNotify(value);
}

float DailyLoginBonusViewGlobalStreakProgressRenderer::ProgressMin() const {
    auto* slider = m_ProgressSlider.Get();
    return slider ? slider->MinValue() : 0;
}

float DailyLoginBonusViewGlobalStreakProgressRenderer::ProgressMax() const {
    auto* slider = m_ProgressSlider.Get();
    return slider ? slider->MaxValue() : DAYS;
}

} // namespace Velmora::UI
