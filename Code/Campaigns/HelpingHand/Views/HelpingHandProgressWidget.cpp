/*
 * Shows the current streak's reward cards and the time left in a banner, and opens the information
 * popup when tapped. BuildTemplate makes the layout with a blank countdown and all three cards;
 * OnWidgetModelProvided then picks the cards to show and starts the countdown. The campaign
 * pointer comes from the model and is passed on to the coroutine, not stored in the widget.
 */
#include "Code/Campaigns/HelpingHand/Views/HelpingHandProgressWidget.h"

#include "Code/Campaigns/HelpingHand/Views/HelpingHandArt.h"
#include "Code/Campaigns/HelpingHand/Views/HelpingHandInformationView.h"
#include "Code/Graphics/Palette.h"
#include "Code/UI/Helpers/ViewKit.h"
#include "Code/UI/UIViewController.h"
#include "Code/Utility/TimeFormatter.h"

namespace Velmora::UI {

using namespace Engine::UI;
namespace Palette = Graphics::Palette;

HelpingHandProgressWidget* HelpingHandProgressWidget::BuildTemplate(Engine::SceneObject& root) {
    auto* rt = root.AddComponent<RectTransform>();
    rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rt->SetPivot({0.5f, 0.5f});
    rt->SetSizeDelta({640, 150});
    ViewKit::Panel(rt, Palette::ACCENT_CREAM, 36);
    auto* badge = ViewKit::Box("Badge", rt, {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {14, 0}, {120, 120});
    ViewKit::Picture(badge, HelpingHandArt::HandBadge(120));
    ViewKit::Text(ViewKit::Box("Title", rt, {0, 1}, {1, 1}, {0, 1}, {150, -14}, {-370, 46}), "Helping Hand", 32, Palette::TEXT_DARK,
                  TextAnchor::MiddleLeft, true);
    auto* remaining = ViewKit::Box("Remaining", rt, {0, 0}, {0, 0}, {0, 0}, {150, 18}, {240, 50});
    Label* label = ViewKit::Text(remaining, "", 32, Palette::ACCENT_CORAL, TextAnchor::MiddleLeft, true);
    auto* widget = rt->Owner().AddComponent<HelpingHandProgressWidget>();
    widget->m_LabelRemaining = label;
    // The tiers' cards fanned at the right end; each shows once its tier is reached.
    auto* cards = ViewKit::Box("Cards", rt, {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-16, 0}, {200, 120});
    for (int i = 0; i < 3; ++i) {
        // The cards sit at -60, 0 and 60 around the box's centre, in tier order, so m_Cards[0] is
        // tier 1.
        Image* card = HelpingHandArt::TierCardPicture(cards, "Card", i + 1, {-60.0f + 60.0f * i, 0}, 110);
        widget->m_Cards[static_cast<size_t>(i)] = card;
    }
    // The button goes on the root object, so the banner as a whole is the control.
    auto* button = rt->Owner().AddComponent<Button>();
    ViewKit::OnClick(button, widget, &HelpingHandProgressWidget::UIEvent_OnPressed);
    return widget;
}

void HelpingHandProgressWidget::OnWidgetModelProvided(const HelpingHandProgressWidgetModel& model) {
    // A model without a campaign counts as streak 0: every card is hidden and the countdown ends
    // at once, leaving its label untouched.
    const int streak = model.Campaign ? model.Campaign->WinStreak() : 0;
    // Card i belongs to tier i + 1. A streak of 2 shows cards 0 and 1 and hides card 2; a streak
    // of 3 or more shows them all.
    for (int i = 0; i < 3; ++i)
        if (auto* card = m_Cards[static_cast<size_t>(i)].Get()) card->Owner().SetActive(i < streak);
    StartCoroutine(Countdown(model.Campaign));
}

Engine::Coroutine HelpingHandProgressWidget::Countdown(Data::Campaign::HelpingHandCampaign* campaign) {
    while (campaign) {
        // Looked up on each pass, so the coroutine stops by itself once the label is gone.
        Label* label = m_LabelRemaining.Get();
        if (!label) co_return;
        if (campaign->Ended()) {
            label->SetText(ENDED_TEXT);
            co_return;
        }
        label->SetText(TimeFormatter::EventDurationTimeString(campaign->TimeRemaining()));
        co_await Engine::WaitSeconds(1.0f);
    }
}

void HelpingHandProgressWidget::UIEvent_OnPressed() { UIViewController::CreateView<HelpingHandInformationView>(); }

} // namespace Velmora::UI
