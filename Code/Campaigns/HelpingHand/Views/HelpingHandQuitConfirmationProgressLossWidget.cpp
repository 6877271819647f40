/*
 * Shows which tier of the streak is at stake, as a small panel with a badge, one card and a
 * caption. BuildTemplate creates all three cards and a general caption; OnStart then looks up the
 * campaign and narrows them down to the current streak.
 */
#include "Code/Campaigns/HelpingHand/Views/HelpingHandQuitConfirmationProgressLossWidget.h"

#include "Code/Campaigns/GameplayCampaignHandler.h"
#include "Code/Campaigns/HelpingHand/HelpingHandCampaign.h"
#include "Code/Campaigns/HelpingHand/Views/HelpingHandArt.h"
#include "Code/Graphics/Palette.h"
#include "Code/UI/Helpers/ViewKit.h"

namespace Velmora::UI {

using namespace Engine::UI;
namespace Palette = Graphics::Palette;

HelpingHandQuitConfirmationProgressLossWidget* HelpingHandQuitConfirmationProgressLossWidget::BuildTemplate(Engine::SceneObject& root) {
    root.SetName("HelpingHandQuitConfirmationProgressLossWidget");
    auto* rt = root.AddComponent<RectTransform>();
    rt->SetSizeDelta({360, 240});
    ViewKit::Panel(rt, Palette::PANEL_SHADE, 36, false)->SetRaycastTarget(false);
    auto* badge = ViewKit::Box("Badge", rt, {0, 1}, {0, 1}, {0.5f, 0.5f}, {70, -70}, {100, 100});
    ViewKit::Picture(badge, HelpingHandArt::HandBadge(100));
    auto* cards = ViewKit::Box("Cards", rt, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {40, 20}, {200, 180});
    auto* widget = root.AddComponent<HelpingHandQuitConfirmationProgressLossWidget>();
    // The cards are stacked on the same spot, which works because OnStart leaves at most one of
    // them active.
    for (int tier = 1; tier <= 3; ++tier)
        widget->m_CardTiers[static_cast<size_t>(tier - 1)] = HelpingHandArt::TierCardPicture(cards, "Card", tier, {0, 0}, 160);
    widget->m_Caption = ViewKit::Text(ViewKit::Box("Caption", rt, {0, 0}, {1, 0}, {0.5f, 0}, {0, 8}, {0, 46}), "helping hand", 30,
                                      Palette::TEXT_MUTED, TextAnchor::MiddleCenter, true);
    widget->m_Caption->SetRaycastTarget(false);
    return widget;
}

void HelpingHandQuitConfirmationProgressLossWidget::OnStart() {
    Data::Campaign::HelpingHandCampaign* campaign = nullptr;
    // With no campaign the panel stays as built, with all three cards active and the general
    // caption.
    if (!Data::Campaign::GameplayCampaignHandler::TryFetchCampaignOfType(campaign)) return;
    // The match is exact: a streak of 2 shows only the tier 2 card, and a streak of 0 or above 3
    // shows none.
    for (int tier = 1; tier <= 3; ++tier)
        if (auto* card = TierCard(tier)) card->Owner().SetActive(campaign->WinStreak() == tier);
    // At streak 0 the general caption stays; at 2 it becomes "helping hand tier 2".
    if (auto* caption = m_Caption.Get(); caption && campaign->WinStreak() > 0)
        caption->SetText("helping hand tier " + std::to_string(campaign->WinStreak()));
}

} // namespace Velmora::UI
