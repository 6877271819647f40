/*
 * Builds the popup that presents the hunt, and keeps its remaining time current. Preparation has
 * to find the campaign, because the countdown reads its end time; without one it throws. Once
 * loaded, the view asks the hub for its space and starts the countdown, which runs until the
 * hunt's deactivation time.
 */
#include "Code/Campaigns/TreasureHunt/Views/TreasureHuntIntroductionView.h"

#include "Code/Campaigns/GameplayCampaignHandler.h"
#include "Code/Data/DateTimeProvider.h"
#include "Code/Graphics/ChestArt.h"
#include "Code/Graphics/Palette.h"
#include "Code/Graphics/TreasureMapArt.h"
#include "Code/UI/UIViewController.h"
#include "Code/UI/Views/DialogTemplate.h"
#include "Code/UI/Views/HubView.h"
#include "Code/Utility/TimeFormatter.h"

namespace Velmora::UI {

using namespace Engine::UI;
namespace Palette = Graphics::Palette;

TreasureHuntIntroductionView* TreasureHuntIntroductionView::BuildTemplate(Engine::SceneObject& root) {
    DialogTemplate t = DialogTemplate::Make(root, {900, 1180});
    auto* title = ViewKit::Box("Title", t.panel, {0, 1}, {1, 1}, {0.5f, 1}, {0, -80}, {-100, 100});
    ViewKit::Text(title, "Treasure Hunt", 70, Palette::TEXT_DARK, TextAnchor::MiddleCenter, true);
    auto* text = ViewKit::Box("Detail", t.panel, {0, 1}, {1, 1}, {0.5f, 1}, {0, -190}, {-120, 150});
    ViewKit::Text(text, "Win ten levels along the map\nto dig up the treasure chest!", 42, Palette::TEXT_MUTED);
    auto* map = ViewKit::Centred("Map", t.panel, {-110, 10}, {330, 330});
    ViewKit::Picture(map, ViewKit::PaintedSquare(330, Graphics::TreasureMapArt::Icon));
    auto* chest = ViewKit::Centred("Chest", t.panel, {170, -40}, {240, 240});
    ViewKit::Picture(chest, ViewKit::PaintedSquare(240, Graphics::ChestArt::Closed));
    auto* duration = ViewKit::Box("Duration", t.panel, {0, 0}, {1, 0}, {0.5f, 0}, {0, 250}, {-120, 70});
    // Left empty here; the first text comes from Countdown once the view has loaded.
    Label* label = ViewKit::Text(duration, "", 46, Palette::ACCENT_CORAL, TextAnchor::MiddleCenter, true);
    auto* view = root.AddComponent<TreasureHuntIntroductionView>();
    view->m_CampaignDurationRemainingLabel = label;
    auto* ok = ViewKit::Box("OkButton", t.panel, {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 70}, {460, 140});
    ViewKit::OnClick(ViewKit::PillButton(ok, "Let's go!", Palette::BUTTON_GREEN, 56), view, &TreasureHuntIntroductionView::UIEvent_OnClosePressed);
    return view;
}

void TreasureHuntIntroductionView::OnPrepareView() {
    if (!Data::Campaign::GameplayCampaignHandler::TryFetchCampaignOfType(m_Campaign)) throw std::runtime_error(NO_CAMPAIGN_ERROR);
}

void TreasureHuntIntroductionView::OnViewLoaded() {
    HubView* hub = nullptr;
    // With no hub in the stack the popup skips the override and just counts down.
    if (UIViewController::HasViewInStack<HubView>(hub) && hub) hub->AttemptViewSpaceOverride<TreasureHuntIntroductionView>(this);
    StartCoroutine(Countdown());
}

Engine::Coroutine TreasureHuntIntroductionView::Countdown() {
    // The end time is checked on each pass, so the loop stops by itself at deactivation. With 2.5
    // s left the label is written at about 2.5, 1.5 and 0.5 s, and then the coroutine ends with
    // the last text still shown.
    while (m_Campaign && Data::DateTimeProvider::Now() < m_Campaign->DeactivationDateTime()) {
        if (Label* label = m_CampaignDurationRemainingLabel.Get())
            label->SetText(TimeFormatter::EventDurationTimeString(m_Campaign->DeactivationDateTime() - Data::DateTimeProvider::Now()));
        co_await Engine::WaitSeconds(1.0f);
    }
}

} // namespace Velmora::UI
