/*
 * Lays out the ranked rows inside a scroll view and keeps a second copy of the player's row
 * visible at all times. BuildRows fills the content and links the player's real row as the
 * placeholder; FollowPlaceholder then turns that row's place and the scroll offset into a position
 * for the pinned copy, clamped to the viewport's edges. OnLateUpdate repeats this each frame once
 * following is on. While it is off, callers may place the pinned row themselves through
 * SetPinnedViewportY.
 */
#include "Code/Campaigns/StreakTournament/Views/StreakTournamentStandingsList.h"

#include <algorithm>
#include <cmath>

#include "Code/Graphics/Palette.h"
#include "Code/UI/Helpers/UIExtensions.h"
#include "Code/UI/Helpers/ViewKit.h"
#include "Engine/UI/RectMask.h"

namespace Velmora::UI {

using namespace Engine::UI;
namespace Palette = Graphics::Palette;

StreakTournamentStandingsList* StreakTournamentStandingsList::Build(RectTransform& parent) {
    auto* frame = ViewKit::Fill("Standings", &parent);
    ViewKit::Panel(frame, Palette::TABLE_DEEP, 36, false)->SetRaycastTarget(false);
    auto* viewport = ViewKit::Box("Viewport", frame, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -20});
    viewport->Owner().AddComponent<Image>()->SetColor(Engine::Color{1, 1, 1, 0});
    viewport->Owner().AddComponent<RectMask>();
    auto* scroll = viewport->Owner().AddComponent<ScrollView>();
    scroll->horizontal = false;
    scroll->movementType = ScrollView::MovementType::Elastic;
    scroll->SetViewport(viewport);
    // The content hangs from the viewport's top, so its anchored y is the scroll offset: 0 shows
    // the first row, and larger values move the rows up.
    auto* content = ViewKit::Box("Content", viewport, {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 0});
    scroll->SetContent(content);
    auto* list = frame->Owner().AddComponent<StreakTournamentStandingsList>();
    list->m_Viewport = viewport;
    list->m_Content = content;
    list->m_EntryScrollRect = scroll;
    // Child of the viewport rather than the content, so scrolling does not carry it along and its
    // position is in viewport coordinates.
    auto* pinned = StreakTournamentViewParticipantEntry::Build(*viewport, true);
    list->m_EntryUser = pinned;
    return list;
}

// Expects a list without rows: ranks and slots come from m_Entries.size(), which is not reset
// here. The first row gets rank 1 and slot 0.
void StreakTournamentStandingsList::BuildRows(Data::Campaign::StreakTournamentCampaign& campaign) {
    RectTransform* content = m_Content.Get();
    if (!content) return;
    const auto standings = campaign.FetchStandings();
    content->SetSizeDelta({0, ROW_SPACING * static_cast<float>(standings.size())});
    for (const auto& participant : standings) {
        auto* row = StreakTournamentViewParticipantEntry::Build(*content, false);
        m_Entries.push_back(row);
        if (participant == campaign.User()) m_EntryUserDummy = row;
        row->SetParticipant(participant);
        const int rank = static_cast<int>(m_Entries.size());
        row->SetRank(rank);
        Data::Campaign::StreakTournamentConfig::RankReward reward;
        if (Data::Campaign::StreakTournamentCampaign::CampaignConfig().HasRewardForRank(rank, reward)) row->SetReward(reward);
        else row->DisableRewardPreview();
        row->Rect()->SetAnchoredPosition({0, SlotY(rank - 1)});
    }
    if (auto* pinned = m_EntryUser.Get()) {
        pinned->Owner().SetAsLastSibling();
        // The placeholder is set only when the player appears in the standings; otherwise there is
        // nothing to pin and the pinned row is hidden.
        if (auto* dummy = m_EntryUserDummy.Get()) {
            pinned->SetParticipant(dummy->Participant());
            pinned->SetRank(dummy->Rank());
            if (dummy->Reward()) pinned->SetReward(dummy->Reward());
            else pinned->DisableRewardPreview();
        } else {
            pinned->Owner().SetActive(false);
        }
    }
}

float StreakTournamentStandingsList::ViewportHeight() const {
    RectTransform* viewport = m_Viewport.Get();
    return viewport ? viewport->GetRect().height : 0;
}

// Call after BuildRows, as the content height comes from the row count. With 20 rows and a
// viewport six rows tall, the largest offset is 14 rows; the fallback for index 9 gives 9.5 - 3 =
// 6.5 rows, which centres it. An index of -1 clamps to 0, and a list shorter than the viewport
// always yields 0.
float StreakTournamentStandingsList::ScrollOffsetFor(int index) const {
    const float contentHeight = ROW_SPACING * static_cast<float>(m_Entries.size());
    const float maxOffset = std::max(0.0f, contentHeight - ViewportHeight());
    ScrollView* scroll = m_EntryScrollRect.Get();
    StreakTournamentViewParticipantEntry* row =
        index >= 0 && static_cast<size_t>(index) < m_Entries.size() ? m_Entries[static_cast<size_t>(index)] : nullptr;
    if (!scroll || !row || !row->Rect() || maxOffset <= 0) return std::clamp(-SlotY(index) - ViewportHeight() / 2, 0.0f, maxOffset);
    // The scroll position (1 at the top) that brings the row to the viewport's middle, as an offset of
    // the content from its top.
    return (1 - UIExtensions::VerticalScrollPosition(*scroll, *row->Rect())) * maxOffset;
}

float StreakTournamentStandingsList::ScrollOffset() const {
    RectTransform* content = m_Content.Get();
    return content ? content->AnchoredPosition().y : 0;
}

void StreakTournamentStandingsList::SetScrollOffset(float offset) {
    if (RectTransform* content = m_Content.Get()) content->SetAnchoredPosition({0, offset});
    // Ends any scrolling still under way, which would carry the content off the offset just set.
    if (auto* scroll = m_EntryScrollRect.Get()) scroll->StopMovement();
}

// Adds the content's shift to the row's place in it: index 9 sits 9.5 rows down, so with an offset
// of 6.5 rows its centre is 3 rows below the viewport's top. With no placeholder the lower edge is
// returned.
float StreakTournamentStandingsList::PlaceholderViewportY() const {
    auto* dummy = m_EntryUserDummy.Get();
    if (!dummy) return LowerBound();
    return ScrollOffset() + dummy->Rect()->AnchoredPosition().y;
}

// Half a row plus a quarter of EDGE_INSET, so the pinned row stops with its border 10 units inside
// the viewport. LowerBound mirrors this at the bottom.
float StreakTournamentStandingsList::UpperBound() const { return -(ROW_SPACING / 2 + EDGE_INSET * 0.25f); }

float StreakTournamentStandingsList::LowerBound() const { return -(ViewportHeight() - ROW_SPACING / 2 - EDGE_INSET * 0.25f); }

void StreakTournamentStandingsList::SetPinnedViewportY(float y) {
    if (auto* pinned = m_EntryUser.Get()) pinned->Rect()->SetAnchoredPosition({0, y});
}

float StreakTournamentStandingsList::PinnedViewportY() const {
    auto* pinned = m_EntryUser.Get();
    return pinned ? pinned->Rect()->AnchoredPosition().y : 0;
}

// Positions are negative downwards, so a value below LowerBound means the placeholder has scrolled
// out at the bottom, and one above UpperBound that it has left at the top.
void StreakTournamentStandingsList::FollowPlaceholder() {
    const float y = PlaceholderViewportY();
    SetPinnedViewportY(y < LowerBound() ? LowerBound() : y > UpperBound() ? UpperBound() : y);
}

// Runs late in the frame so that the pinned row uses the offset the scroll view has settled on for
// that frame.
void StreakTournamentStandingsList::OnLateUpdate() {
    if (m_Following) FollowPlaceholder();
    // A scroll the player makes closes the reward previews that are open.
    const float offset = ScrollOffset();
    // Compares with the previous frame only, so drifts of less than one unit per frame leave the
    // previews open.
    if (m_Following && std::abs(offset - m_LastScrollOffset) >= 1.0f) {
        for (auto* row : m_Entries)
            if (auto* trigger = row ? row->PreviewTrigger() : nullptr) trigger->SetPreviewInvoked(false);
        if (auto* pinned = m_EntryUser.Get())
            if (auto* trigger = pinned->PreviewTrigger()) trigger->SetPreviewInvoked(false);
    }
    // Recorded even while following is off, so offsets set by code before then are not taken for a
    // scroll by the player.
    m_LastScrollOffset = offset;
}

} // namespace Velmora::UI
