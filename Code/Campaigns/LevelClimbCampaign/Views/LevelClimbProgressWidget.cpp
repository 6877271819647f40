#include "Code/Campaigns/LevelClimbCampaign/Views/LevelClimbProgressWidget.h"

#include <algorithm>

#include "Code/Graphics/ChestArt.h"
#include "Code/Graphics/Palette.h"
#include "Code/Campaigns/LevelClimbCampaign/Views/LevelClimbInformationView.h"
#include "Code/UI/Helpers/ViewKit.h"
#include "Code/UI/UIViewController.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/Time/Time.h"

namespace Velmora::UI {

using namespace Engine::UI;
namespace Palette = Graphics::Palette;
using Payouts = std::array<Data::Campaign::LevelClimbCampaign::Payout, 3>;

std::pair<int, int> LevelClimbProgressWidget::Stretch(int level, const Payouts& payouts) {
    int from = 0;
    for (const auto& payout : payouts) {
        if (level < payout.Level) return {level - from, payout.Level - from};
        from = payout.Level;
    }
    // Past the last chest the bar stays full.
    const int last = payouts.back().Level - (payouts.size() > 1 ? payouts[payouts.size() - 2].Level : 0);
    return {last, last};
}

LevelClimbProgressWidget* LevelClimbProgressWidget::Build(RectTransform& parent, float top, int level, const Payouts& payouts) {
    auto* rt = ViewKit::Box("LevelClimbProgressWidget", &parent, {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -top}, {640, 150});
    ViewKit::Panel(rt, Palette::ACCENT_CREAM, 36);
    auto* title = ViewKit::Box("Title", rt, {0, 1}, {1, 1}, {0, 1}, {150, -14}, {-170, 46});
    ViewKit::Text(title, "Level Climb", 34, Palette::TEXT_DARK, TextAnchor::MiddleLeft, true);
    auto* track = ViewKit::Box("Track", rt, {0, 0}, {0, 0}, {0, 0}, {150, 28}, {460, 56});
    ViewKit::Panel(track, Palette::TEXT_MUTED, 28, false);
    auto* fill = ViewKit::Box("Fill", track, {0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {0, 0});
    ViewKit::Panel(fill, Palette::BUTTON_GREEN, 28, false);
    auto* text = ViewKit::Box("Count", track, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    Label* label = ViewKit::Text(text, "", 34, Engine::Color::White(), TextAnchor::MiddleCenter, true);
    auto* chest = ViewKit::Box("Chest", rt, {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {10, 0}, {130, 130});
    auto* image = chest->Owner().AddComponent<Image>();
    image->SetSprite(ViewKit::SpriteOf(Graphics::ChestArt::Closed(130)));
    image->SetRaycastTarget(false);

    auto* widget = rt->Owner().AddComponent<LevelClimbProgressWidget>();
    widget->m_Payouts = payouts;
    widget->m_Label = label;
    widget->m_Fill = fill;
    widget->m_FillWidth = 460;
    widget->m_Chest = chest;
    ViewKit::OnClick(rt->Owner().AddComponent<Button>(), widget, &LevelClimbProgressWidget::UIEvent_OnInformationButtonPress);
    widget->Show(level);
    return widget;
}

void LevelClimbProgressWidget::DisableInput() {
    auto* group = Owner().GetComponent<Engine::UI::CanvasGroup>();
    if (!group) group = Owner().AddComponent<Engine::UI::CanvasGroup>();
    group->blocksRaycasts = false;
}

void LevelClimbProgressWidget::UIEvent_OnInformationButtonPress() { UIViewController::CreateView<LevelClimbInformationView>(); }

const std::string& LevelClimbProgressWidget::Text() const {
    static const std::string none;
    return m_Label.Get() ? m_Label.Get()->Text() : none;
}

void LevelClimbProgressWidget::ShowFill(float fraction) {
    if (auto* fill = m_Fill.Get()) fill->SetSizeDelta({m_FillWidth * std::clamp(fraction, 0.0f, 1.0f), 0});
}

void LevelClimbProgressWidget::Show(int level) {
    const auto [done, length] = Stretch(level, m_Payouts);
    if (auto* label = m_Label.Get()) label->SetText(std::to_string(done) + "/" + std::to_string(length));
    ShowFill(length > 0 ? static_cast<float>(done) / static_cast<float>(length) : 1.0f);
}

Engine::Coroutine LevelClimbProgressWidget::AnimateTo(int level, float duration) {
    const auto [before, beforeLength] = Stretch(level - 1, m_Payouts);
    // Reaching a chest fills the old stretch to its end.
    const float from = beforeLength > 0 ? static_cast<float>(before) / static_cast<float>(beforeLength) : 1.0f;
    const float to = beforeLength > 0 ? static_cast<float>(before + 1) / static_cast<float>(beforeLength) : 1.0f;
    if (auto* label = m_Label.Get()) label->SetText(std::to_string(before + 1) + "/" + std::to_string(beforeLength));
    for (float t = 0; t < duration; t += Engine::Time::DeltaTime()) {
        const float k = t / duration;
        ShowFill(from + (to - from) * (1 - (1 - k) * (1 - k)));
        co_await Engine::NextFrame{};
    }
    ShowFill(to);
}

} // namespace Velmora::UI
