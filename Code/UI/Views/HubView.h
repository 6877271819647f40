#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "Code/Routine/Routine.h"
#include "Code/UI/UIView.h"
#include "Code/UI/UIViewController.h"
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
// settlement routine queued in the process-wide queue below; each hub that opens collects the queue at the
// end of its first frame, runs the routines one at a time in priority order, waits 0.35 s and only then
// accepts input.
class HubView : public UIViewOf<HubViewModel> {
public:
    using HubViewModel = UI::HubViewModel;
    using HubViewEvent = Engine::Event<HubView*>;

    static constexpr float SETTLED_INPUT_DELAY = 0.35f;
    static constexpr int SETTLEMENT_PRIORITY_COUNT = 13;
    // One place of the priority order: the routine type that holds it, matched by identity (two types that
    // print the same name never share a place), and its readable name. A place whose type belongs to a
    // feature that has not listed its type (ListSettlementType) stays empty.
    struct SettlementPriority {
        std::optional<std::type_index> type;
        const char* name;
    };
    // index = priority, lower runs first. Types not listed get the number of routines waiting when they are
    // scheduled.
    static const std::vector<SettlementPriority>& SettlementRoutinePriorityQueue();
    // Puts type T at its place of the priority order (for routine types of features built above the hub).
    template <class T>
    static void ListSettlementType(int priority) {
        ListSettlementType(priority, std::type_index(typeid(T)), TypeExtensions::ToPrettyType<T>());
    }
    static void ListSettlementType(int priority, std::type_index type, const std::string& prettyName);

    // The base of every hub settlement routine. It is provided with a hub once it exists and again, with
    // the live hub, when a later hub's settlement runs it.
    class SettlementRoutine : public Routine {
    public:
        HubView* GetHubView() const { return m_HubView.Get(); }

        // A new routine of type T (not begun), prepared and provided with the open hub, or with the next hub
        // to be created when none is open.
        template <class T>
        static T* Create() {
            T* routine = Routine::Create<T>();
            static_cast<SettlementRoutine*>(routine)->Prepare();
            return routine;
        }

    protected:
        virtual void OnPrepareRoutine() {}
        virtual void OnHubViewProvided(HubView* /*hub*/) {}
        void OnDestroy() override;

    private:
        friend class HubView;
        void Prepare();
        void Provide(HubView* hub);

        Engine::Handle<HubView> m_HubView;
        bool m_AwaitingHub = false;
        Engine::Event<>::Id m_HubCreatedSubscription = 0;
    };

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

    // ---- the process-wide queue (usable whether or not a hub is open) ----
    template <class T>
    static T* ScheduleSettlementRoutine() {
        T* routine = SettlementRoutine::Create<T>();
        ScheduleSettlementRoutine(routine);
        return routine;
    }
    static void ScheduleSettlementRoutine(Routine* routine);
    static void ScheduleSettlementRoutine(Routine* routine, int priority);
    template <class T>
    static void DisableSettlementRoutine() {
        DisableSettlementRoutine(std::type_index(typeid(T)), TypeExtensions::ToPrettyType<T>());
    }
    static void DisableSettlementRoutine(std::type_index type, const std::string& prettyName);
    // The priority a routine would get if scheduled now.
    static int PriorityOf(const Routine& routine);
    // How many routines wait in the queue, and whether a type is disabled for the next collection.
    static int ScheduledCount();
    static bool IsDisabled(std::type_index type);
    // Forgets the queue (destroying the routines' objects) and the disabled types (tests).
    static void ResetQueueForTests();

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
    // place of the card fan. Both throw when no hub is open; setting deactivates the scene held before.
    static Engine::SceneObject* RestorationSceneObject();
    static void SetRestorationSceneObject(Engine::SceneObject* scene);

    void OnViewUnloaded() override;

    // The template (table, top bar with the balances, play button); registered by the hub set-up.
    static HubView* BuildTemplate(Engine::SceneObject& root);

protected:
    void OnPrepareView() override;
    void OnViewLoaded(const HubViewModel& model) override;
    std::vector<Engine::Component*> ViewSpaceOverrideCandidates() override;

private:
    struct Entry {
        Engine::Handle<Routine> routine;
        int priority = 0;
        std::uint64_t order = 0;
    };
    static std::vector<Entry>& Settlements();
    static std::vector<std::type_index>& IgnoreList();

    Engine::Coroutine AwaitSettlement();
    Engine::Coroutine AwaitRoutine(Engine::Handle<Routine> routine, std::string name);
    static std::vector<SettlementPriority>& PriorityTable();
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
