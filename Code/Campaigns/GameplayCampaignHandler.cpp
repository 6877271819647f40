/*
 * Owns the campaign objects and walks them through start-up in a fixed order. Initialise
 * subscribes and configures all of them, then loads them one after another, and last sweeps out
 * those whose window has passed. The sweep relies on the loaded flags and ranges, so it must come
 * after the loads. All access goes through one process-wide registry, so pointers to campaigns
 * stay valid while the program runs.
 */
#include "Code/Campaigns/GameplayCampaignHandler.h"

#include "Code/Campaigns/HelpingHand/HelpingHandCampaign.h"
#include "Code/Campaigns/LevelClimbCampaign/LevelClimbCampaign.h"
#include "Code/Campaigns/StreakTournament/StreakTournamentCampaign.h"
#include "Code/Campaigns/TreasureHunt/TreasureHuntCampaign.h"
#include "Engine/Assets/AssetRoot.h"

namespace Velmora::Data::Campaign {
namespace {

struct Registry {
    TreasureHuntCampaign m_TreasureHunt;
    LevelClimbCampaign m_LevelClimb;
    StreakTournamentCampaign m_StreakTournament;
    HelpingHandCampaign m_HelpingHand;
    std::array<GameplayCampaign*, 4> all{&m_TreasureHunt, &m_LevelClimb, &m_StreakTournament, &m_HelpingHand};
};

// Built on the first call, so no campaign is constructed before something asks for the registry.
Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

// The packaged configuration of a campaign, when there is one that can be read.
std::optional<std::string> ReadConfiguration(const GameplayCampaign& campaign) {
    // The type name selects the file: HelpingHandCampaign reads "Campaign/Configuration/[config]
    // HelpingHandCampaign.json". An absent file is silent and keeps the defaults; one that exists
    // but cannot be read is logged.
    const std::string path = std::string(GameplayCampaignHandler::CONFIGURATION_FOLDER) + campaign.PrettyTypeName() + ".json";
    if (!Engine::AssetRoot::Exists(path)) return std::nullopt;
    std::string why;
    auto text = Engine::AssetRoot::ReadText(path, &why);
    if (!text) Engine::Log::Error("[" + campaign.PrettyTypeName() + "] failed to read '" + path + "' (" + why + "); using the defaults");
    return text;
}

} // namespace

const std::array<GameplayCampaign*, 4>& GameplayCampaignHandler::Campaigns() { return TheRegistry().all; }

Engine::Coroutine GameplayCampaignHandler::Initialise(Engine::Component& host, const Config::ConfigSource* configSource) {
    for (GameplayCampaign* campaign : Campaigns()) {
        if (auto* initialisable = dynamic_cast<GameplayCampaign::IInitialisable*>(campaign)) initialisable->Initialise();
        // Must come before Load: the configuration replaces the condition, and Load puts the saved
        // range into the condition that is there at that time.
        if (auto contents = ReadConfiguration(*campaign)) campaign->ApplyRemoteConfig(*contents);
    }
    co_await Engine::EndOfFrame{};
    for (GameplayCampaign* campaign : Campaigns()) {
        auto load = host.StartCoroutine(campaign->Load(configSource));
        // Each load is awaited before the next one starts, so the campaigns load strictly in
        // registry order.
        co_await load;
        // One campaign's failure is its own: the others still load.
        if (load.Failed())
            Engine::Log::Error("[" + campaign->PrettyTypeName() + "] loading ended with an error: " + load.State()->error);
    }
    co_await Engine::EndOfFrame{};
    auto sweep = host.StartCoroutine(DeactivateInactiveCampaigns());
    co_await sweep;
}

Engine::Coroutine GameplayCampaignHandler::DeactivateInactiveCampaigns() {
    for (GameplayCampaign* campaign : Campaigns()) {
        if (!campaign->Active()) continue;
        if (campaign->AvailableForDeactivation()) {
            campaign->Deactivate();
            // The next window is known at once.
            campaign->AvailabilityCondition().Evaluate();
        }
        // Active campaigns cost one frame each, and inactive ones are skipped without a wait: with
        // two of the four active, the sweep waits twice.
        co_await Engine::EndOfFrame{};
    }
}

void GameplayCampaignHandler::ResetForTests() {
    Registry& registry = TheRegistry();
    // DeleteAll clears the state directly, so unlike Deactivate it raises no OnCampaignEnded and
    // calls no OnBecameInactive.
    for (GameplayCampaign* campaign : registry.all) campaign->DeleteAll();
    registry.m_LevelClimb.RemoveSubscriptions();
    registry.m_LevelClimb.ResetConfiguration();
    registry.m_HelpingHand.ResetConfiguration();
    registry.m_StreakTournament.RemoveSubscriptions();
    registry.m_StreakTournament.ResetConfiguration();
    registry.m_TreasureHunt.ResetForTests();
}

} // namespace Velmora::Data::Campaign
