#pragma once
#include "Code/UI/Views/HubView.h"

namespace Velmora::UI {

// After a win (or a quit or retry carrying results): opens the next level's setup screen and waits while it
// is open. Starting the level from it unloads the hub, which destroys this routine and those behind it.
class HubViewLevelTransitionRoutine : public HubView::SettlementRoutine {
public:
    void Begin() override;

protected:
    void OnHubViewProvided(Settlement::ISettlementHub* hub) override { m_Hub = HubView::Of(hub); }

private:
    Engine::Coroutine Run(Engine::Handle<Engine::SceneObject> setupView);
    Engine::Handle<HubView> m_Hub;
};

} // namespace Velmora::UI
