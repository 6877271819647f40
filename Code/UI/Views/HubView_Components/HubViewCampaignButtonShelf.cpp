/*
 * Holds the registered campaign status and finds the live shelf, through which a campaign's button
 * is looked up among the children, activated and moved behind its siblings. Until a status is set,
 * queries go to a fallback that answers false, so callers get a usable reference either way.
 */
#include "Code/UI/Views/HubView_Components/HubViewCampaignButtonShelf.h"

#include "Engine/Core/Scene.h"

namespace Velmora::UI {

namespace {

class NoCampaignStatus : public IHubCampaignStatus {
public:
    bool RegisteredButInactive(std::type_index) const override { return false; }
};

// Being local to the function, the pointer is built on first use, so a registration made during
// static initialisation finds it ready.
std::unique_ptr<IHubCampaignStatus>& Registered() {
    static std::unique_ptr<IHubCampaignStatus> status;
    return status;
}

} // namespace

const IHubCampaignStatus& IHubCampaignStatus::Current() {
    static NoCampaignStatus none;
    return Registered() ? *Registered() : none;
}

void IHubCampaignStatus::SetCurrent(std::unique_ptr<IHubCampaignStatus> status) { Registered() = std::move(status); }

HubViewCampaignButtonShelf* HubViewCampaignButtonShelf::Instance() {
    if (auto* shelf = m_Instance.Get()) return shelf;
    HubViewCampaignButtonShelf* found = Engine::SceneManager::FindComponent<HubViewCampaignButtonShelf>(true);
    m_Instance = found;
    return found;
}

void HubViewCampaignButtonShelf::EnableButton(const Data::Campaign::GameplayCampaign& campaign, bool active) {
    // An inactive campaign is only reported; its button is still enabled below.
    if (!active) Engine::Log::Error(INACTIVE_CAMPAIGN_ERROR);
    HubViewCampaignButtonShelf* shelf = Instance();
    if (!shelf) return;
    for (auto* button : shelf->Owner().GetComponentsInChildren<IHubViewCampaignButton>(true)) {
        // Matches by address: an equal but separate campaign object finds no button.
        if (!button || button->BoundCampaign() != &campaign) continue;
        if (auto* component = dynamic_cast<Engine::Component*>(button)) {
            component->Owner().SetActive(true);
            component->Owner().SetAsLastSibling();
        }
        return;
    }
}

} // namespace Velmora::UI
