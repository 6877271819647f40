#pragma once
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Code/Data/Rewards/RewardableItemCollection.h"

namespace Velmora::Data::Campaign {

// The tournament's packaged configuration ("Configuration/[config] StreakTournament"): the three rival
// profiles, the reward of each rank, the consolation prize, the qualification rules, the roster size and
// the icons the screens show. Members the asset leaves out keep the values below.
class StreakTournamentConfig {
public:
    static constexpr const char* ASSET_PATH = "Configuration/[config] StreakTournament";
    static constexpr const char* ASSET_TYPE = "StreakTournamentConfig";

    // One rival profile: sessions per day, games per session and win ratio, each with a random offset
    // whose bounds are both included.
    struct ParticipantTemplate {
        std::string Name;
        int SPD = 0;
        int SPDRangeMin = -1, SPDRangeMax = 1;
        int GPS = 0;
        int GPSRangeMin = -1, GPSRangeMax = 1;
        float WLR = 0;
        float WLRRangeMin = -0.1f, WLRRangeMax = 0.1f;
    };
    using RankReward = std::shared_ptr<Rewards::StreakTournamentRewardableItemCollection>;

    ParticipantTemplate m_ParticipantTemplateTop{"Top", 4, -1, 1, 8, -1, 1, 0.8f, -0.1f, 0.1f};
    ParticipantTemplate m_ParticipantTemplateMid{"Mid", 3, -1, 1, 6, -1, 1, 0.7f, -0.1f, 0.1f};
    ParticipantTemplate m_ParticipantTemplateBot{"Bottom", 1, -1, 1, 6, -1, 1, 0.6f, -0.1f, 0.1f};
    // Entry i is the reward of rank i + 1; an empty entry means the rank has none.
    std::vector<RankReward> m_RewardPayouts;
    std::shared_ptr<Rewards::RewardableItemCollection> m_ConsolidationPrize;
    // The quit widget's look: its caption and icon name (drawn by code).
    std::string m_QuitConfirmationProgressLossWidget = "tournament_points";
    int m_QualificationRequirement = 25;
    int m_QualificationPayoutUnlimitedLivesAmount = 25;
    int m_TournamentCapacity = 20;
    std::string m_PayoutIcon = "tournament_trophy";

    const ParticipantTemplate& ParticipantTemplateTop() const { return m_ParticipantTemplateTop; }
    const ParticipantTemplate& ParticipantTemplateMid() const { return m_ParticipantTemplateMid; }
    const ParticipantTemplate& ParticipantTemplateBot() const { return m_ParticipantTemplateBot; }
    const std::string& QuitConfirmationProgressLossWidget() const { return m_QuitConfirmationProgressLossWidget; }
    const std::shared_ptr<Rewards::RewardableItemCollection>& ConsolidationPrize() const { return m_ConsolidationPrize; }
    int QualificationRequirement() const { return m_QualificationRequirement; }
    int QualificationPayoutUnlimitedLivesAmount() const { return m_QualificationPayoutUnlimitedLivesAmount; }
    int TournamentCapacity() const { return m_TournamentCapacity; }
    const std::vector<RankReward>& RewardsPayout() const { return m_RewardPayouts; }
    const std::string& PayoutIcon() const { return m_PayoutIcon; }

    // The reward of a rank (1-based): false for ranks of 0 or less, past the list, or with an empty entry.
    bool HasRewardForRank(int rank, RankReward& rewards) const;

    // The packaged asset; none (with an error line) when it is missing or cannot be read.
    static std::shared_ptr<StreakTournamentConfig> Load();
    // Reads an asset's object; a member of the wrong kind is a ConfigException naming file.
    static std::shared_ptr<StreakTournamentConfig> Read(const nlohmann::json& object, std::string_view file);
};

} // namespace Velmora::Data::Campaign
