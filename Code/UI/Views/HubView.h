#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "Code/Routine/Routine.h"
#include "Code/Settlement/ISettlementHub.h"
#include "Code/Settlement/SettlementQueue.h"
#include "Code/Settlement/SettlementRoutine.h"
#include "Code/UI/UIView.h"
#include "Code/UI/UIViewController.h"
#include "Code/UI/Views/HubView_Components/IRestorationSceneHost.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Object.h"
#include "Engine/Routines/Coroutine.h"
#include "Engine/UI/CanvasGroup.h"

namespace Velmora::Data::Promotions {
class IActivePromotionsHandler;
}
namespace Velmora::Game {
class GameResults;
}

namespace Velmora::UI {

class HubViewPlayButton;
class HubViewAnimator;

// What a hub opens with: the session's results of the level just won (none when it opens for any other
// reason) and the promotion manager, carried for the hub's elements.
struct HubViewModel {
    std::shared_ptr<const Game::GameResults> GameResults;
    Data::Promotions::IActivePromotionsHandler* PromotionsHandler = nullptr;
};

// The home screen between levels. Whatever must be shown or settled after a level or at start-up is a
// settlement routine queued in the process-wide Settlement::SettlementQueue; each hub that opens collects
// the queue at the end of its first frame, runs the routines one at a time in priority order, waits 0.35 s
// and only then accepts input. It is the settlement's hub (Settlement::ISettlementHub) and holds the
// restoration's scene (IRestorationSceneHost).
class HubView : public UIViewOf<HubViewModel>, public Settlement::ISettlementHub, public IRestorationSceneHost {
public:
    using HubViewModel = UI::HubViewModel;
    using HubViewEvent = Engine::Event<HubView*>;

    static constexpr float SETTLED_INPUT_DELAY = 0.35f;
    // The base of every hub settlement routine (Settlement::SettlementRoutine): provided with the hub
    // that settles it, as the Settlement::ISettlementHub this view implements (HubView::Of gives the view).
    using SettlementRoutine = Settlement::SettlementRoutine;
    // The view behind a hub handed to a settlement routine; none for another implementation.
    static HubView* Of(Settlement::ISettlementHub* hub) { return dynamic_cast<HubView*>(hub); }

    // Keeps waiting while the hub's availability flag is false.
    class WaitForHubViewAvailability : public Engine::IWaitCondition {
    public:
        explicit WaitForHubViewAvailability(HubView* hub) : m_HubView(hub) {}
        bool KeepWaiting() override {
            HubView* hub = m_HubView.Get();
            return hub && !hub->Available();
        }

    private:
        Engine::Handle<HubView> m_HubView;
    };

    // ---- the settlement queue (Settlement::SettlementQueue; usable whether or not a hub is open) ----
    template <class T>
    static T* ScheduleSettlementRoutine() {
        return Settlement::SettlementQueue::Schedule<T>();
    }
    static void ScheduleSettlementRoutine(Routine* routine) { Settlement::SettlementQueue::Schedule(routine); }
    static void ScheduleSettlementRoutine(Routine* routine, int priority) { Settlement::SettlementQueue::Schedule(routine, priority); }
    template <class T>
    static void DisableSettlementRoutine() {
        Settlement::SettlementQueue::Disable<T>();
    }
    // Lists the hub's own routine types at their places of the priority order (the hub's set-up).
    static void ListSettlementTypes();

    // ---- the instance ----
    bool Available() const { return m_Available; }
    bool Settled() const { return m_Settled; }
    HubViewPlayButton* PlayButton() const { return m_PlayButton.Get(); }
    std::shared_ptr<WaitForHubViewAvailability> AwaitAvailability() { return std::make_shared<WaitForHubViewAvailability>(this); }
    HubViewEvent& OnBecameAvailable() { return m_OnBecameAvailable; }
    bool ReturnedFromGameWin() const;

    // Keeps the hub's own input gate: non-interactable until the settlement has ended, whatever else made
    // the canvas group interactable meanwhile (the view manager does so after every entry animation).
    void ApplyInputGate();

    void UIEvent_OnPlayButtonPress();
    // The settings button: raises OnSettingsButtonPressed and opens the settings screen.
    void UIEvent_OnSettingsButtonPress();
    HubViewEvent& OnSettingsButtonPressed() { return m_OnSettingsButtonPressed; }

    // The scene of the current restoration area, owned by the open hub and drawn behind its elements in
    // place of the card fan (IRestorationSceneHost of the open hub). Both throw when no hub is open; setting
    // deactivates the scene held before.
    static Engine::SceneObject* RestorationSceneObject();
    static void SetRestorationSceneObject(Engine::SceneObject* scene);

    Engine::SceneObject& HubObject() override { return Owner(); }
    Engine::SceneObject* HeldRestorationScene() const override { return m_RestorationScene.Get(); }
    void HoldRestorationScene(Engine::SceneObject* scene) override;

    void OnViewUnloaded() override;

    // The template (table, top bar with the balances, play button); registered by the hub set-up.
    static HubView* BuildTemplate(Engine::SceneObject& root);

protected:
    void OnCreate() override;
    void OnPrepareView() override;
    void OnViewLoaded(const HubViewModel& model) override;
    std::vector<Engine::Component*> ViewSpaceOverrideCandidates() override;

private:
    Engine::Coroutine AwaitSettlement();
    Engine::Coroutine AwaitRoutine(Engine::Handle<Routine> routine, std::string name);
    void OnSettled();

    HubViewEvent m_OnBecameAvailable;
    HubViewEvent m_OnSettingsButtonPressed;
    bool m_Available = true;
    bool m_Settled = false;
    Engine::Handle<Engine::UI::CanvasGroup> m_CanvasGroup;
    Engine::Handle<HubViewPlayButton> m_PlayButton;
    Engine::Handle<Engine::SceneObject> m_RestorationScene;
    Engine::Event<>::Id m_CreatedAnnouncement = 0;
    bool m_Announcing = false;
};


} // namespace Velmora::UI
