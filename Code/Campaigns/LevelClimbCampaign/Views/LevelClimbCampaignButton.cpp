/*
 * Builds the climb's hub button in code and keeps its remaining time up to date. Build lays out
 * the chest, caption and status label and then activates the object, upon which the inherited
 * OnCreate finds the campaign and, if it is running, calls OnCampaignStarted to begin the
 * countdown. A click opens the information popup.
 */
#include "Code/Campaigns/LevelClimbCampaign/Views/LevelClimbCampaignButton.h"

#include "Code/Graphics/ChestArt.h"
#include "Code/Graphics/Palette.h"
#include "Code/UI/Helpers/ViewKit.h"
#include "Code/UI/UIViewController.h"
#include "Code/Campaigns/LevelClimbCampaign/Views/LevelClimbInformationView.h"
#include "Code/Utility/TimeFormatter.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"

namespace Velmora::UI {

using namespace Engine::UI;
namespace Palette = Graphics::Palette;

LevelClimbCampaignButton* LevelClimbCampaignButton::Build(RectTransform& shelf) {
    auto* rt = ViewKit::Box("LevelClimbCampaignButton", &shelf, {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, 0}, {190, 230});
    // Holds creation back while the parts are added. With a running campaign OnCreate leads
    // straight to OnCampaignStarted, which starts no countdown while m_StatusLabel is unset.
    rt->Owner().SetActive(false);
    ViewKit::Panel(rt, Palette::ACCENT_CREAM, 28);
    auto* chest = ViewKit::Box("Chest", rt, {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -12}, {120, 120});
    auto* image = chest->Owner().AddComponent<Image>();
    image->SetSprite(ViewKit::PaintedSquare(120, Graphics::ChestArt::Closed));
    image->SetRaycastTarget(false);
    auto* caption = ViewKit::Box("Caption", rt, {0, 0}, {1, 0}, {0.5f, 0}, {0, 64}, {-10, 40});
    ViewKit::Text(caption, "Climb", 30, Palette::TEXT_DARK, TextAnchor::MiddleCenter, true);
    auto* status = ViewKit::Box("Status", rt, {0, 0}, {1, 0}, {0.5f, 0}, {0, 22}, {-10, 40});
    Label* label = ViewKit::Text(status, "", 28, Palette::ACCENT_CORAL, TextAnchor::MiddleCenter, true);
    auto* button = rt->Owner().AddComponent<Button>();
    auto* component = rt->Owner().AddComponent<LevelClimbCampaignButton>();
    component->m_StatusLabel = label;
    ViewKit::OnClick(button, component, &LevelClimbCampaignButton::UIEvent_OnClick);
    // Activated once its label is in place: the button then finds its campaign and shows or hides itself.
    rt->Owner().SetActive(true);
    return component;
}

bool LevelClimbCampaignButton::Renderable() const {
    if (m_Campaign && m_Campaign->Completed()) return false;
    return HubViewCampaignButton::Renderable();
}

void LevelClimbCampaignButton::OnCampaignStarted(Data::Campaign::LevelClimbCampaign* campaign) {
    // The base goes first, so a hidden button is enabled before its countdown starts. The campaign
    // may be null, since the event handler passes on the result of a dynamic_cast.
    HubViewCampaignButton::OnCampaignStarted(campaign);
    if (!campaign || campaign->Completed() || !m_StatusLabel.Get()) return;
    StartCoroutine(Countdown());
}

Engine::Coroutine LevelClimbCampaignButton::Countdown() {
    while (true) {
        // Fetched anew on each pass, because the label can disappear during the one-second wait.
        Label* label = m_StatusLabel.Get();
        if (!label) co_return;
        // Zero ticks left still counts as running. Below zero, or with the campaign inactive, the
        // ended text is set and the loop stops for good; a new countdown needs another
        // OnCampaignStarted.
        if (m_Campaign && m_Campaign->Active() && m_Campaign->TimeRemaining().Ticks() >= 0) {
            label->SetText(TimeFormatter::EventDurationTimeString(m_Campaign->TimeRemaining()));
        } else {
            label->SetText(ENDED_TEXT);
            co_return;
        }
        co_await Engine::WaitSeconds(1.0f);
    }
}

void LevelClimbCampaignButton::UIEvent_OnClick() { UIViewController::CreateView<LevelClimbInformationView>(); }

} // namespace Velmora::UI
