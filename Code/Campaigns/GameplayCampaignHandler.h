#pragma once
#include <array>
#include <memory>
#include <string>

#include "Code/Campaigns/GameplayCampaign.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/TypeName.h"
#include "Engine/Log/Log.h"

namespace Velmora::Data::Campaign {

// The four campaigns, created once for the whole process in registry order (treasure hunt, level climb,
// streak tournament, helping hand), and the start-up, load and sweep that walk them in that order.
class GameplayCampaignHandler {
public:
    static constexpr const char* CONFIGURATION_FOLDER = "Campaign/Configuration/[config] ";

    // Starts every campaign, applies its packaged configuration, loads its saved state and sweeps what has
    // run out. The loads run as routines on host.
    static Engine::Coroutine Initialise(Engine::Component& host, const Config::ConfigSource* configSource);
    // Deactivates (erasing their saved state) the active campaigns whose window has passed.
    static Engine::Coroutine DeactivateInactiveCampaigns();

    static const std::array<GameplayCampaign*, 4>& Campaigns();

    template <class T>
    static T* FetchCampaignOfType() {
        for (GameplayCampaign* campaign : Campaigns())
            if (auto* typed = dynamic_cast<T*>(campaign)) return typed;
        return nullptr;
    }
    template <class T>
    static bool TryFetchCampaignOfType(T*& campaign) {
        campaign = FetchCampaignOfType<T>();
        return campaign != nullptr;
    }
    template <class T>
    static bool CampaignActive() {
        T* campaign = nullptr;
        return CampaignActive<T>(campaign);
    }
    template <class T>
    static bool CampaignActive(T*& campaign) {
        return TryFetchCampaignOfType<T>(campaign) && campaign->Active();
    }
    template <class T>
    static bool CampaignActivationAvailable() {
        T* campaign = nullptr;
        return TryFetchCampaignOfType<T>(campaign) && !campaign->Active() && campaign->AvailabilityCondition().Evaluate();
    }
    template <class T>
    static void ActivateCampaign() {
        if (T* campaign = FetchCampaignOfType<T>()) campaign->Activate();
        else Engine::Log::Error("no campaign of type " + Engine::PrettyTypeName<T>() + " found within Campaigns collection");
    }
    static void ActivateCampaign(GameplayCampaign& campaign) { campaign.Activate(); }

    // Every campaign back to a fresh, inactive state with its default configuration (tests).
    static void ResetForTests();
};

} // namespace Velmora::Data::Campaign
