/*
 * Ties a hub button to one campaign type by listening to that campaign's start and end events.
 * OnCreate looks the campaign up, subscribes and sets the first visibility from Renderable; later
 * events go through the shelf, which enables or disables the button. OnDestroy takes the
 * subscriptions back, because the handlers capture this.
 */
#pragma once
#include "Code/Campaigns/GameplayCampaignHandler.h"
#include "Code/UI/Views/HubView_Components/HubViewCampaignButtonShelf.h"
#include "Engine/Core/Component.h"

namespace Velmora::UI {

// A campaign's button on the hub's shelf: shown while its campaign runs (from the moment it starts),
// hidden when it ends.
template <class T>
class HubViewCampaignButton : public Engine::Component, public IHubViewCampaignButton {
public:
    T* Campaign() const { return m_Campaign; }
    const Data::Campaign::GameplayCampaign* BoundCampaign() const override { return m_Campaign; }
    virtual bool Renderable() const { return m_Campaign && m_Campaign->Active(); }

protected:
    void OnCreate() override {
        // When no campaign of this type is found, the button hides and subscribes to nothing, so
        // OnDestroy has nothing to remove.
        if (!Data::Campaign::GameplayCampaignHandler::TryFetchCampaignOfType<T>(m_Campaign)) {
            Owner().SetActive(false);
            return;
        }
        // A campaign already running started before this button could listen, so the start handler
        // is called directly.
        if (m_Campaign->Active()) OnCampaignStarted(m_Campaign);
        else
            m_Started = m_Campaign->OnCampaignStarted.Add([this](Data::Campaign::GameplayCampaign& c) { OnCampaignStarted(dynamic_cast<T*>(&c)); });
        m_Ended = m_Campaign->OnCampaignEnded.Add([this](Data::Campaign::GameplayCampaign& c) { OnCampaignEnded(dynamic_cast<T*>(&c)); });
        Owner().SetActive(Renderable());
    }
    void OnDestroy() override {
        if (!m_Campaign) return;
        m_Campaign->OnCampaignStarted.Remove(m_Started);
        m_Campaign->OnCampaignEnded.Remove(m_Ended);
    }
    virtual void OnCampaignStarted(T*) {
        if (!Owner().ActiveSelf()) HubViewCampaignButtonShelf::EnableButton<T>();
    }
    virtual void OnCampaignEnded(T*) { HubViewCampaignButtonShelf::DisableButton<T>(); }

    T* m_Campaign = nullptr;

private:
    typename Data::Campaign::GameplayCampaign::GameplayCampaignEvent::Id m_Started = 0, m_Ended = 0;
};

} // namespace Velmora::UI
