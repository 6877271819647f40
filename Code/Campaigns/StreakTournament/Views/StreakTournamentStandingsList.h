#pragma once
#include <vector>

#include "Code/Campaigns/StreakTournament/StreakTournamentCampaign.h"
#include "Code/Campaigns/StreakTournament/Views/StreakTournamentViewParticipantEntry.h"
#include "Engine/Core/Component.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/ScrollView.h"

namespace Velmora::UI {

// The scrolling ranked list shared by the standings and results screens: one row per entry of the
// standings, the player's own row in the list (the placeholder) and the player's pinned row, which
// follows the placeholder while it is in view and rests on the upper or lower edge when it is not.
// Positions are the rows' centres in the viewport, measured down from its top (negative y).
class StreakTournamentStandingsList : public Engine::Component {
public:
    static constexpr float ROW_SPACING = StreakTournamentViewParticipantEntry::HEIGHT;
    static constexpr float EDGE_INSET = 40;

    // The list (viewport, content, pinned row) inside parent, filling it.
    static StreakTournamentStandingsList* Build(Engine::UI::RectTransform& parent);

    // One row per entry of the standings, ranked 1, 2, 3, …, with the rank's reward; the pinned row takes
    // the player's entry and reward.
    void BuildRows(Data::Campaign::StreakTournamentCampaign& campaign);

    const std::vector<StreakTournamentViewParticipantEntry*>& Entries() const { return m_Entries; }
    StreakTournamentViewParticipantEntry* Pinned() const { return m_EntryUser.Get(); }
    StreakTournamentViewParticipantEntry* Placeholder() const { return m_EntryUserDummy.Get(); }
    Engine::UI::ScrollView* Scroll() const { return m_EntryScrollRect.Get(); }

    // The content offset that brings row index into view (centred where the list allows it).
    float ScrollOffsetFor(int index) const;
    float ScrollOffset() const;
    void SetScrollOffset(float offset);
    // A row's slot in the content (its centre, measured down from the content's top).
    static float SlotY(int index) { return -ROW_SPACING * (static_cast<float>(index) + 0.5f); }
    // The placeholder's centre in the viewport, and the two edges the pinned row rests on.
    float PlaceholderViewportY() const;
    float UpperBound() const;
    float LowerBound() const;
    // The pinned row on the placeholder, or on the edge it has passed.
    void FollowPlaceholder();
    void SetPinnedViewportY(float y);
    float PinnedViewportY() const;
    // Keeps the pinned row on the placeholder while the list scrolls.
    void SetFollowing(bool following) { m_Following = following; }
    float ViewportHeight() const;

protected:
    void OnLateUpdate() override;

private:
    Engine::Handle<Engine::UI::RectTransform> m_Viewport, m_Content;
    Engine::Handle<Engine::UI::ScrollView> m_EntryScrollRect;
    Engine::Handle<StreakTournamentViewParticipantEntry> m_EntryUser, m_EntryUserDummy;
    std::vector<StreakTournamentViewParticipantEntry*> m_Entries;
    bool m_Following = false;
    float m_LastScrollOffset = 0;
};

} // namespace Velmora::UI
