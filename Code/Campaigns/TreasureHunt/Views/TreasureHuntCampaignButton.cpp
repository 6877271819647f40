/*
 * Builds the hunt's button on the hub shelf and keeps its status line counting down. The label has
 * to be stored before the object is activated, since the countdown starts only if it exists when
 * the campaign is reported. From then on a coroutine rewrites the text once a second until the
 * hunt is over, and a click opens the map without any game results.
 */
#include "Code/Campaigns/TreasureHunt/Views/TreasureHuntCampaignButton.h"

#include "Code/Campaigns/TreasureHunt/Views/TreasureHuntView.h"
#include "Code/Graphics/Palette.h"
#include "Code/Graphics/TreasureMapArt.h"
#include "Code/UI/Helpers/ViewKit.h"
#include "Code/UI/UIViewController.h"
#include "Code/Utility/TimeFormatter.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"

namespace Velmora::UI {

using namespace Engine::UI;
namespace Palette = Graphics::Palette;

TreasureHuntCampaignButton* TreasureHuntCampaignButton::Build(RectTransform& shelf) {
    auto* rt = ViewKit::Box("TreasureHuntCampaignButton", &shelf, {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, 0}, {190, 230});
    // Kept inactive so that the components added below do not come alive before the label and the
    // click handler are wired.
    rt->Owner().SetActive(false);
    ViewKit::Panel(rt, Palette::ACCENT_CREAM, 28);
    auto* icon = ViewKit::Box("Map", rt, {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -12}, {120, 120});
    auto* image = icon->Owner().AddComponent<Image>();
    image->SetSprite(ViewKit::PaintedSquare(120, Graphics::TreasureMapArt::Icon));
    image->SetRaycastTarget(false);
    auto* caption = ViewKit::Box("Caption", rt, {0, 0}, {1, 0}, {0.5f, 0}, {0, 64}, {-10, 40});
    ViewKit::Text(caption, "Hunt", 30, Palette::TEXT_DARK, TextAnchor::MiddleCenter, true);
    auto* status = ViewKit::Box("Status", rt, {0, 0}, {1, 0}, {0.5f, 0}, {0, 22}, {-10, 40});
    Label* label = ViewKit::Text(status, "", 28, Palette::ACCENT_CORAL, TextAnchor::MiddleCenter, true);
    auto* button = rt->Owner().AddComponent<Button>();
    auto* component = rt->Owner().AddComponent<TreasureHuntCampaignButton>();
    component->m_StatusLabel = label;
    ViewKit::OnClick(button, component, &TreasureHuntCampaignButton::UIEvent_OnClick);
    // Activated once its label is in place: the button then finds its campaign and shows or hides itself.
    rt->Owner().SetActive(true);
    return component;
}

void TreasureHuntCampaignButton::OnCampaignStarted(Data::Campaign::TreasureHuntCampaign* campaign) {
    HubViewCampaignButton::OnCampaignStarted(campaign);
    if (!campaign || !m_StatusLabel.Get()) return;
    StartCoroutine(AwaitCampaignCompletion());
}

Engine::Coroutine TreasureHuntCampaignButton::AwaitCampaignCompletion() {
    while (true) {
        Label* label = m_StatusLabel.Get();
        if (!label) co_return;
        // The campaign is read anew on each pass, so a claimed chest shows as ended within about a
        // second. Zero ticks left still counts as running; the text changes once the remainder is
        // negative.
        if (m_Campaign && !m_Campaign->ChestClaimed() && m_Campaign->TimeRemaining().Ticks() >= 0) {
            label->SetText(TimeFormatter::EventDurationTimeString(m_Campaign->TimeRemaining()));
        } else {
            label->SetText(ENDED_TEXT);
            co_return;
        }
        co_await Engine::WaitSeconds(1.0f);
    }
}

void TreasureHuntCampaignButton::UIEvent_OnClick() { TreasureHuntView::Open(nullptr); }

} // namespace Velmora::UI
