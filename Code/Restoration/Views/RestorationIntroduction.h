#pragma once
#include <memory>

#include "Code/Restoration/IRestorationIntroduction.h"
#include "Code/UI/Views/HubView.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Object.h"

namespace Velmora::UI {

class HubViewRestorationTaskLogButton;
class RestorationTaskLogView;

// Teaches the restoration once, on the first hub after the first level: it points at the task-log button,
// then at the first task row (the only control that takes a click), and ends when the bought task has
// played and the task log has closed. A task log closed before any purchase also ends it.
class RestorationIntroduction : public HubView::SettlementRoutine {
public:
    void Begin() override;

    Engine::Handle<RestorationTaskLogView> m_TaskLog;
    Engine::Handle<HubViewRestorationTaskLogButton> m_TaskButton;

protected:
    void OnPrepareRoutine() override;
    void OnHubViewProvided(Settlement::ISettlementHub* hub) override;
    void OnDestroy() override;

private:
    Engine::Coroutine Steps();
    Engine::Event<UIViewController::ViewEventHandler<RestorationTaskLogView>&, RestorationTaskLogView*>::Id m_Created = 0;
};

// Schedules the introduction on the hub the onboarding names.
class RestorationIntroductionScheduler : public Restoration::IRestorationIntroduction {
public:
    void Schedule(HubView& hub) override;
};

} // namespace Velmora::UI
