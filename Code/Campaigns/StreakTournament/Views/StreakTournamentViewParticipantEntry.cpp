/*
 * Builds one row of the standings and fills it in. Build lays out the boxes and keeps handles to
 * the widgets that change later; the setters then reach those widgets through the handles and skip
 * one that no longer resolves. Rank, participant and reward touch separate widgets, so they can be
 * set in any order once the row is built. The gift's object also carries the preview trigger, so
 * the two are shown and hidden together.
 */
#include "Code/Campaigns/StreakTournament/Views/StreakTournamentViewParticipantEntry.h"

#include "Code/Campaigns/StreakTournament/Views/TournamentArt.h"
#include "Code/Graphics/Palette.h"
#include "Code/UI/Helpers/ViewKit.h"

namespace Velmora::UI {

using namespace Engine::UI;
namespace Palette = Graphics::Palette;

StreakTournamentViewParticipantEntry* StreakTournamentViewParticipantEntry::Build(RectTransform& parent, bool pinned) {
    // The visible box is 10 units lower than the slot it stands for: centred 59 below the parent's
    // top and 108 high, it leaves 5 units free above and below within HEIGHT (118).
    auto* rt = ViewKit::Box(pinned ? "EntryUser" : "Entry", &parent, {0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {0, -HEIGHT / 2}, {WIDTH, HEIGHT - 10});
    ViewKit::Panel(rt, pinned ? Palette::ACCENT_GOLD : Palette::PANEL, 30, pinned)->SetRaycastTarget(false);
    auto* entry = rt->Owner().AddComponent<StreakTournamentViewParticipantEntry>();
    auto* badge = ViewKit::Box("Badge", rt, {0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}, {70, 0}, {96, 96});
    entry->m_RankBadgeRenderer = ViewKit::Picture(badge, TournamentArt::Sprite("badge_default"));
    entry->m_LabelRank = ViewKit::Text(ViewKit::Fill("Rank", badge), "", 40, Engine::Color::White(), TextAnchor::MiddleCenter, true);
    entry->m_LabelRank->SetRaycastTarget(false);
    auto* name = ViewKit::Box("Name", rt, {0, 0}, {1, 1}, {0, 0.5f}, {140, 0}, {-420, 0});
    entry->m_LabelName = ViewKit::Text(name, "", 46, Palette::TEXT_DARK, TextAnchor::MiddleLeft, pinned);
    entry->m_LabelName->SetRaycastTarget(false);
    auto* score = ViewKit::Box("Score", rt, {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-130, 0}, {170, 80});
    entry->m_LabelScore = ViewKit::Text(score, "", 46, pinned ? Palette::TEXT_DARK : Palette::ACCENT_GOLD_DARK, TextAnchor::MiddleRight, true);
    entry->m_LabelScore->SetRaycastTarget(false);
    auto* gift = ViewKit::Box("Gift", rt, {1, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {-60, 0}, {90, 90});
    entry->m_GiftImage = ViewKit::Picture(gift, TournamentArt::Sprite("gift_blue"));
    // The gift takes touches for the trigger on the same object, while the row's panel and labels
    // have theirs switched off.
    entry->m_GiftImage->SetRaycastTarget(true);
    auto* trigger = gift->Owner().AddComponent<Elements::PreviewPopupTrigger>();
    entry->m_RewardPreviewTrigger = trigger;
    auto* popupAnchor = ViewKit::Box("RewardPreviewAnchor", gift, {0.5f, 1}, {0.5f, 1}, {1, 0}, {40, 10}, {10, 10});
    entry->m_RewardPreviewPopup = Elements::RewardableItemCollectionPreviewPopup::Build(popupAnchor, trigger);
    return entry;
}

// The label is switched both ways, so a row can cross the top three in either direction: rank 4
// shows "4" on the default badge, rank 3 hides the label and takes badge_3. Ranks count from 1.
void StreakTournamentViewParticipantEntry::SetRank(int rank) {
    m_Rank = rank;
    Label* label = m_LabelRank.Get();
    if (label) {
        label->SetText(std::to_string(rank));
        label->Owner().SetActive(rank > 3);
    }
    if (Image* badge = m_RankBadgeRenderer.Get()) {
        const char* name = rank > 3 ? "badge_default" : rank == 3 ? "badge_3" : rank == 2 ? "badge_2" : "badge_1";
        badge->SetSprite(TournamentArt::Sprite(name));
    }
}

// A null participant is stored, but the old name and score stay on screen. The score is read once
// here, so a later change needs another call.
void StreakTournamentViewParticipantEntry::SetParticipant(std::shared_ptr<Data::Campaign::StreakTournamentParticipant> participant) {
    m_Participant = std::move(participant);
    if (!m_Participant) return;
    if (auto* name = m_LabelName.Get()) name->SetText(m_Participant->Name);
    if (auto* score = m_LabelScore.Get()) score->SetText(std::to_string(m_Participant->Score()));
}

// An empty reward hides the gift and its popup. A filled one first switches the trigger's object
// back on, since an earlier empty reward may have left it off.
void StreakTournamentViewParticipantEntry::SetReward(Data::Campaign::StreakTournamentConfig::RankReward reward) {
    m_Reward = std::move(reward);
    if (!m_Reward) {
        DisableRewardPreview();
        return;
    }
    if (auto* trigger = m_RewardPreviewTrigger.Get()) trigger->Owner().SetActive(true);
    if (auto* popup = m_RewardPreviewPopup.Get()) popup->SetReward(m_Reward);
    if (auto* gift = m_GiftImage.Get()) gift->SetSprite(TournamentArt::Sprite(m_Reward->m_StandingsEntryGiftIcon));
}

void StreakTournamentViewParticipantEntry::DisableRewardPreview() {
    if (auto* trigger = m_RewardPreviewTrigger.Get()) trigger->Owner().SetActive(false);
    if (auto* popup = m_RewardPreviewPopup.Get()) popup->Owner().SetActive(false);
}

} // namespace Velmora::UI
