/*
 * Builds the introduction popup and reports how the player leaves it. BuildTemplate draws the
 * climb with fixed numbers and wires the two buttons; at run time OnPrepareView finds the
 * campaign, and OnViewLoaded starts the countdown that reads its end time. Both button handlers
 * raise their event first and close afterwards, an order that listeners to the close depend on.
 */
#include "Code/Campaigns/LevelClimbCampaign/Views/LevelClimbIntroductionView.h"

#include <stdexcept>

#include "Code/Campaigns/GameplayCampaignHandler.h"
#include "Code/Data/DateTimeProvider.h"
#include "Code/Graphics/ChestArt.h"
#include "Code/Graphics/Palette.h"
#include "Code/UI/UIViewController.h"
#include "Code/UI/Views/DialogTemplate.h"
#include "Code/UI/Views/HubView.h"
#include "Code/Utility/TimeFormatter.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/UiShapes.h"

namespace Velmora::UI {

using namespace Engine::UI;
namespace Palette = Graphics::Palette;

LevelClimbIntroductionView* LevelClimbIntroductionView::BuildTemplate(Engine::SceneObject& root) {
    DialogTemplate t = DialogTemplate::Make(root, {900, 1260});
    auto* title = ViewKit::Box("Title", t.panel, {0, 1}, {1, 1}, {0.5f, 1}, {0, -60}, {-100, 100});
    ViewKit::Text(title, "Level Climb", 70, Palette::TEXT_DARK, TextAnchor::MiddleCenter, true);
    auto* text = ViewKit::Box("Detail", t.panel, {0, 1}, {1, 1}, {0.5f, 1}, {0, -170}, {-120, 150});
    ViewKit::Text(text, "Win levels to climb to the top.\nChests wait at 2, 8 and 20 wins!", 42, Palette::TEXT_MUTED);

    // The climb drawn as three chests rising along a track, the biggest at the top.
    auto* track = ViewKit::Box("Track", t.panel, {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -360}, {16, 500});
    ViewKit::Panel(track, Palette::ACCENT_GOLD_DARK, 8, false);
    // The captions are fixed text, as are the numbers in the detail line above, and neither is
    // read from the campaign's payouts. A change to the payout levels has to be made in both
    // places.
    const struct {
        const char* name;
        float x, y, size;
        const char* caption;
    } chests[] = {{"ChestFirst", -190, -760, 150, "2"}, {"ChestSecond", 190, -590, 190, "8"}, {"ChestThird", 0, -400, 240, "20"}};
    for (const auto& c : chests) {
        // The table's y is the chest's top edge, but the pivot is the centre, so half the size is
        // taken off: the first chest, at -760 and 150 high, is centred at -835.
        auto* box = ViewKit::Box(c.name, t.panel, {0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {c.x, c.y - c.size / 2}, {c.size, c.size});
        auto* image = box->Owner().AddComponent<Image>();
        image->SetSprite(ViewKit::PaintedSquare(static_cast<int>(c.size), Graphics::ChestArt::Closed));
        image->SetRaycastTarget(false);
        // Centred on the chest's bottom edge, so half of the badge hangs below it.
        auto* badge = ViewKit::Box("Wins", box, {0.5f, 0}, {0.5f, 0}, {0.5f, 0.5f}, {0, 0}, {96, 60});
        ViewKit::Panel(badge, Palette::ACCENT_CORAL, 30, false);
        ViewKit::Text(badge, c.caption, 38, Engine::Color::White(), TextAnchor::MiddleCenter, true);
    }

    auto* view = root.AddComponent<LevelClimbIntroductionView>();
    auto* duration = ViewKit::Box("Duration", t.panel, {0, 0}, {1, 0}, {0.5f, 0}, {0, 240}, {-120, 64});
    // Left empty here; Countdown writes it once the view has loaded.
    view->m_CampaignDurationRemainingLabel = ViewKit::Text(duration, "", 46, Palette::ACCENT_CORAL, TextAnchor::MiddleCenter, true);
    auto* play = ViewKit::Box("PlayButton", t.panel, {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 70}, {460, 140});
    ViewKit::OnClick(ViewKit::PillButton(play, "Play", Palette::BUTTON_GREEN, 58), view, &LevelClimbIntroductionView::UIEvent_OnWantsContinue);
    auto* close = ViewKit::Box("CloseButton", t.panel, {1, 1}, {1, 1}, {0.5f, 0.5f}, {-50, -50}, {90, 90});
    ViewKit::OnClick(ViewKit::PillButton(close, "X", Palette::ACCENT_CORAL, 46), view, &LevelClimbIntroductionView::UIEvent_OnWantsExit);
    return view;
}

void LevelClimbIntroductionView::UIEvent_OnWantsExit() {
    OnWantsExit.Raise();
    Close();
}

// The event goes out before Close, so a close handler can already tell that Play was chosen.
// Swapped, LevelClimbIntroduction could find its flag still false and open nothing.
void LevelClimbIntroductionView::UIEvent_OnWantsContinue() {
    OnWantsContinue.Raise();
    Close();
}

// Throws when there is no campaign, before anything is asked of the hub. The hub step is optional:
// without a HubView in the stack it is skipped and the popup opens all the same.
void LevelClimbIntroductionView::OnPrepareView() {
    if (!Data::Campaign::GameplayCampaignHandler::TryFetchCampaignOfType(m_Campaign) || !m_Campaign)
        throw std::runtime_error(NO_CAMPAIGN_ERROR);
    HubView* hub = nullptr;
    if (UIViewController::HasViewInStack<HubView>(hub) && hub) hub->AttemptViewSpaceOverride<LevelClimbIntroductionView>(this);
}

void LevelClimbIntroductionView::OnViewLoaded() { StartCoroutine(Countdown()); }

// The end time is tested before each write, so no negative time is shown. If the window has
// already passed on the first test, the label stays empty.
Engine::Coroutine LevelClimbIntroductionView::Countdown() {
    while (m_Campaign && Data::DateTimeProvider::Now() < m_Campaign->DeactivationDateTime()) {
        if (Engine::UI::Label* label = m_CampaignDurationRemainingLabel.Get())
            label->SetText(TimeFormatter::EventDurationTimeString(m_Campaign->DeactivationDateTime() - Data::DateTimeProvider::Now()));
        co_await Engine::WaitSeconds(1.0f);
    }
}

} // namespace Velmora::UI
