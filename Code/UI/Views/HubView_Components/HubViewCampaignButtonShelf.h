#pragma once
#include <memory>
#include <typeindex>

#include "Code/Extensions/TypeExtensions.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Log/Log.h"

namespace Velmora::Data::Campaign {
class GameplayCampaign;
}

namespace Velmora::UI {

// The hub button of the campaign of type T; each campaign defines its own.
template <class T>
class HubViewCampaignButton;

// A hub campaign button as code that does not know its campaign's type sees it.
class IHubViewCampaignButton {
public:
    virtual ~IHubViewCampaignButton() = default;
    virtual const Data::Campaign::GameplayCampaign* BoundCampaign() const = 0;
};

// What the shelf asks of the campaigns: whether a campaign type is registered but not active. Until the
// campaigns register their answer, none is.
class IHubCampaignStatus {
public:
    virtual ~IHubCampaignStatus() = default;
    virtual bool RegisteredButInactive(std::type_index campaign) const = 0;
    static const IHubCampaignStatus& Current();
    static void SetCurrent(std::unique_ptr<IHubCampaignStatus> status);
};

// The hub's shelf of campaign buttons (the events group): shows, hides and finds the button of one
// campaign type among its children.
class HubViewCampaignButtonShelf : public Engine::Component {
public:
    static constexpr const char* INACTIVE_CAMPAIGN_ERROR = "enabling campaign button for campaign that isn't active .. ";

    // The live shelf (cached; searched for again once the cached one has gone); none without a hub.
    static HubViewCampaignButtonShelf* Instance();

    template <class T>
    static void EnableButton() {
        if (IHubCampaignStatus::Current().RegisteredButInactive(std::type_index(typeid(T))))
            Engine::Log::Error(INACTIVE_CAMPAIGN_ERROR);
        HubViewCampaignButtonShelf* shelf = Instance();
        if (!shelf) return;
        if (auto* button = shelf->Owner().template GetComponentInChildren<HubViewCampaignButton<T>>(true)) {
            button->Owner().SetActive(true);
            button->Owner().SetAsLastSibling();
        }
    }
    // The same for a campaign known only as a campaign; `active` is whether it runs.
    static void EnableButton(const Data::Campaign::GameplayCampaign& campaign, bool active);
    template <class T>
    static void DisableButton() {
        HubViewCampaignButtonShelf* shelf = Instance();
        if (!shelf) return;
        if (auto* button = shelf->Owner().template GetComponentInChildren<HubViewCampaignButton<T>>(true)) button->Owner().SetActive(false);
    }
    template <class T>
    static bool TryFetchButton(HubViewCampaignButton<T>*& button, bool includeInactive) {
        button = nullptr;
        HubViewCampaignButtonShelf* shelf = Instance();
        if (!shelf) return false;
        button = shelf->Owner().template GetComponentInChildren<HubViewCampaignButton<T>>(includeInactive);
        return button != nullptr;
    }

private:
    static inline Engine::Handle<HubViewCampaignButtonShelf> m_Instance;
};

} // namespace Velmora::UI
