/*
 * Builds and runs the popup that presents the campaign, with three reward columns, a live
 * countdown, a Play button and a close button. OnPrepareView fetches the campaign, and the
 * countdown started in OnViewLoaded reads it from there. The buttons decide nothing about what
 * comes next: they call the callback set by the popup's creator and then close the view.
 */
#include "Code/Campaigns/HelpingHand/Views/HelpingHandIntroductionView.h"

#include <stdexcept>

#include "Code/Campaigns/GameplayCampaignHandler.h"
#include "Code/Campaigns/HelpingHand/Views/HelpingHandArt.h"
#include "Code/Graphics/Palette.h"
#include "Code/UI/UIViewController.h"
#include "Code/UI/Views/DialogTemplate.h"
#include "Code/UI/Views/HubView.h"
#include "Code/Utility/TimeFormatter.h"

namespace Velmora::UI {

using namespace Engine::UI;
namespace Palette = Graphics::Palette;

HelpingHandIntroductionView* HelpingHandIntroductionView::BuildTemplate(Engine::SceneObject& root) {
    DialogTemplate t = DialogTemplate::Make(root, {900, 1240});
    auto* badge = ViewKit::Box("Badge", t.panel, {0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {0, 0}, {170, 170});
    ViewKit::Picture(badge, HelpingHandArt::HandBadge(170));
    auto* title = ViewKit::Box("Title", t.panel, {0, 1}, {1, 1}, {0.5f, 1}, {0, -100}, {-100, 100});
    ViewKit::Text(title, "Helping Hand", 70, Palette::TEXT_DARK, TextAnchor::MiddleCenter, true);
    auto* text = ViewKit::Box("Detail", t.panel, {0, 1}, {1, 1}, {0.5f, 1}, {0, -210}, {-120, 150});
    ViewKit::Text(text, "Win levels in a row and start each\nnext level with extra cards!", 42, Palette::TEXT_MUTED);

    // The three tiers side by side, each with the wins it takes.
    const char* captions[] = {"1 win", "2 wins", "3 wins"};
    // Both arrays are indexed by the loop below, with entry 0 belonging to tier 1.
    const char* gifts[] = {"+1 card", "+2 cards", "+2 cards\n+1 wild"};
    for (int i = 0; i < 3; ++i) {
        // Gives centres at -260, 0 and 260; columns 240 wide then stand 20 apart.
        const float x = -260.0f + 260.0f * i;
        auto* column = ViewKit::Box("Tier", t.panel, {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {x, -400}, {240, 470});
        ViewKit::Panel(column, Palette::PANEL_SHADE, 30, false)->SetRaycastTarget(false);
        ViewKit::Text(ViewKit::Box("Wins", column, {0, 1}, {1, 1}, {0.5f, 1}, {0, -14}, {0, 56}), captions[i], 36,
                      Palette::ACCENT_GOLD_DARK, TextAnchor::MiddleCenter, true);
        HelpingHandArt::TierCardPicture(column, "Card", i + 1, {0, 20}, 220);
        ViewKit::Text(ViewKit::Box("Gift", column, {0, 0}, {1, 0}, {0.5f, 0}, {0, 16}, {0, 96}), gifts[i], 32, Palette::TEXT_DARK,
                      TextAnchor::MiddleCenter, true);
    }
    auto* remaining = ViewKit::Box("Remaining", t.panel, {0, 0}, {1, 0}, {0.5f, 0}, {0, 240}, {-120, 60});
    auto* view = root.AddComponent<HelpingHandIntroductionView>();
    // The text given here stays on show if the window has already passed when the countdown
    // starts.
    view->m_LabelRemaining = ViewKit::Text(remaining, "Limited time", 40, Palette::ACCENT_CORAL, TextAnchor::MiddleCenter, true);
    auto* play = ViewKit::Box("PlayButton", t.panel, {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 70}, {460, 140});
    ViewKit::OnClick(ViewKit::PillButton(play, "Play", Palette::BUTTON_GREEN, 58), view, &HelpingHandIntroductionView::UIEvent_OnContinueButtonPress);
    auto* close = ViewKit::Box("CloseButton", t.panel, {1, 1}, {1, 1}, {0.5f, 0.5f}, {-50, -50}, {90, 90});
    ViewKit::OnClick(ViewKit::PillButton(close, "X", Palette::ACCENT_CORAL, 46), view, &HelpingHandIntroductionView::UIEvent_OnCloseButtonPress);
    return view;
}

void HelpingHandIntroductionView::OnPrepareView() {
    // The popup cannot be prepared without a campaign, so its absence is an exception and not an
    // empty view.
    if (!Data::Campaign::GameplayCampaignHandler::TryFetchCampaignOfType(m_Campaign)) throw std::runtime_error(NO_CAMPAIGN_ERROR);
    HubView* hub = nullptr;
    // The hub is optional: with no hub in the stack, the popup opens without the override.
    if (UIViewController::HasViewInStack<HubView>(hub) && hub) hub->AttemptViewSpaceOverride<HelpingHandIntroductionView>(this);
}

void HelpingHandIntroductionView::OnViewLoaded() { StartCoroutine(Countdown()); }

Engine::Coroutine HelpingHandIntroductionView::Countdown() {
    // Once the window has passed the label keeps what it last showed.
    while (m_Campaign && m_Campaign->TimeRemaining().Ticks() > 0) {
        // A missing label only skips the write; the loop itself ends when the time reaches zero or
        // there is no campaign.
        if (auto* label = m_LabelRemaining.Get()) label->SetText(TimeFormatter::EventDurationTimeString(m_Campaign->TimeRemaining()));
        co_await Engine::WaitSeconds(1.0f);
    }
}

void HelpingHandIntroductionView::UIEvent_OnCloseButtonPress() {
    // A second tap while the view is closing is ignored, so the callback does not run twice.
    if (Closing()) return;
    if (OnWantsExit) OnWantsExit();
    Close();
}

void HelpingHandIntroductionView::UIEvent_OnContinueButtonPress() {
    if (Closing()) return;
    // Must come before Close: HelpingHandIntroduction sets its flag in this callback and reads it
    // in the close event to decide whether to open the next view.
    if (OnWantsContinue) OnWantsContinue();
    Close();
}

} // namespace Velmora::UI
