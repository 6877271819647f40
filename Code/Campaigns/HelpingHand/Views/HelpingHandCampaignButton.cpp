/*
 * Puts a tile on the hub's campaign shelf that shows how long the campaign has left and opens the
 * information popup when tapped. Build lays out the tile and hands it the label before the object
 * goes live, because the countdown writes to that label. Once a campaign arrives through
 * OnCampaignStarted, a coroutine refreshes the text each second until it reaches a final wording.
 */
#include "Code/Campaigns/HelpingHand/Views/HelpingHandCampaignButton.h"

#include "Code/Campaigns/HelpingHand/Views/HelpingHandArt.h"
#include "Code/Campaigns/HelpingHand/Views/HelpingHandInformationView.h"
#include "Code/Graphics/Palette.h"
#include "Code/UI/Helpers/ViewKit.h"
#include "Code/UI/UIViewController.h"
#include "Code/Utility/TimeFormatter.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"

namespace Velmora::UI {

using namespace Engine::UI;
namespace Palette = Graphics::Palette;

HelpingHandCampaignButton* HelpingHandCampaignButton::Build(RectTransform& shelf) {
    auto* rt = ViewKit::Box("HelpingHandCampaignButton", &shelf, {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, 0}, {190, 230});
    rt->Owner().SetActive(false);
    ViewKit::Panel(rt, Palette::ACCENT_CREAM, 28);
    auto* badge = ViewKit::Box("Badge", rt, {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -12}, {120, 120});
    ViewKit::Picture(badge, HelpingHandArt::HandBadge(120));
    auto* caption = ViewKit::Box("Caption", rt, {0, 0}, {1, 0}, {0.5f, 0}, {0, 64}, {-10, 40});
    ViewKit::Text(caption, "Helping", 30, Palette::TEXT_DARK, TextAnchor::MiddleCenter, true);
    auto* status = ViewKit::Box("TimeRemaining", rt, {0, 0}, {1, 0}, {0.5f, 0}, {0, 22}, {-10, 40});
    Label* label = ViewKit::Text(status, "", 28, Palette::ACCENT_CORAL, TextAnchor::MiddleCenter, true);
    auto* button = rt->Owner().AddComponent<Button>();
    auto* component = rt->Owner().AddComponent<HelpingHandCampaignButton>();
    component->m_TimeRemainingLabel = label;
    ViewKit::OnClick(button, component, &HelpingHandCampaignButton::UIEvent_OnClick);
    // Activated once its label is in place: the button then finds its campaign and shows or hides itself.
    rt->Owner().SetActive(true);
    return component;
}

void HelpingHandCampaignButton::OnCampaignStarted(Data::Campaign::HelpingHandCampaign* campaign) {
    // The base class goes first: Countdown reads m_Campaign, which this class never assigns
    // itself.
    HubViewCampaignButton::OnCampaignStarted(campaign);
    if (!m_TimeRemainingLabel.Get()) return;
    StartCoroutine(Countdown());
}

Engine::Coroutine HelpingHandCampaignButton::Countdown() {
    while (true) {
        // Fetched again on each pass, because the label may have gone during the one-second wait.
        Label* label = m_TimeRemainingLabel.Get();
        if (!label || !m_Campaign) co_return;
        // Checked before the time, so a campaign that has stopped reads "Completed" even if its
        // window has passed as well.
        if (!m_Campaign->Active()) {
            label->SetText(COMPLETED_TEXT);
            co_return;
        }
        // Only a negative remainder counts as ended; at exactly zero ticks the label still shows a
        // formatted time.
        if (m_Campaign->TimeRemaining().Ticks() < 0) {
            label->SetText(ENDED_TEXT);
            co_return;
        }
        label->SetText(TimeFormatter::EventDurationTimeString(m_Campaign->TimeRemaining()));
        co_await Engine::WaitSeconds(1.0f);
    }
}

void HelpingHandCampaignButton::UIEvent_OnClick() { UIViewController::CreateView<HelpingHandInformationView>(); }

} // namespace Velmora::UI
