#pragma once
#include <memory>

#include "Code/Campaigns/StreakTournament/StreakTournamentParticipant.h"
#include "Code/UI/Elements/PreviewPopupTrigger.h"
#include "Code/UI/Elements/RewardableItemCollectionPreviewPopup.h"
#include "Engine/Core/Component.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/RectTransform.h"

namespace Velmora::UI {

// One row of the tournament's standings: the rank over its badge (the first three have their own medal and
// no number), the name, the score as it was when the row was filled, and the gift of the rank's reward
// (a tap previews it).
class StreakTournamentViewParticipantEntry : public Engine::Component {
public:
    static constexpr float WIDTH = 900, HEIGHT = 118;

    static StreakTournamentViewParticipantEntry* Build(Engine::UI::RectTransform& parent, bool pinned);

    int Rank() const { return m_Rank; }
    void SetRank(int rank);
    const std::shared_ptr<Data::Campaign::StreakTournamentParticipant>& Participant() const { return m_Participant; }
    void SetParticipant(std::shared_ptr<Data::Campaign::StreakTournamentParticipant> participant);
    Data::Campaign::StreakTournamentConfig::RankReward Reward() const { return m_Reward; }
    void SetReward(Data::Campaign::StreakTournamentConfig::RankReward reward);
    void DisableRewardPreview();

    Elements::RewardableItemCollectionPreviewPopup* PreviewPopup() const { return m_RewardPreviewPopup.Get(); }
    Elements::PreviewPopupTrigger* PreviewTrigger() const { return m_RewardPreviewTrigger.Get(); }
    Engine::UI::Label* RankLabel() const { return m_LabelRank.Get(); }
    Engine::UI::Label* NameLabel() const { return m_LabelName.Get(); }
    Engine::UI::Label* ScoreLabel() const { return m_LabelScore.Get(); }
    Engine::UI::Image* Badge() const { return m_RankBadgeRenderer.Get(); }
    Engine::UI::RectTransform* Rect() const { return Owner().GetComponent<Engine::UI::RectTransform>(); }

private:
    int m_Rank = 0;
    std::shared_ptr<Data::Campaign::StreakTournamentParticipant> m_Participant;
    Data::Campaign::StreakTournamentConfig::RankReward m_Reward;
    Engine::Handle<Engine::UI::Label> m_LabelRank, m_LabelName, m_LabelScore;
    Engine::Handle<Engine::UI::Image> m_RankBadgeRenderer, m_GiftImage;
    Engine::Handle<Elements::PreviewPopupTrigger> m_RewardPreviewTrigger;
    Engine::Handle<Elements::RewardableItemCollectionPreviewPopup> m_RewardPreviewPopup;
};

} // namespace Velmora::UI
