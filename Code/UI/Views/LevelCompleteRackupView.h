#pragma once
#include <array>
#include <string>
#include <vector>

#include "Code/Routine/Routine.h"
#include "Code/Service/Analytics/GameSessionContext.h"
#include "Code/UI/UIView.h"
#include "Code/UI/Views/LevelCompleteRackupView_Components/RackupProgressWidget.h"
#include "Engine/Core/Object.h"
#include "Engine/UI/EventHandlers.h"
#include "Engine/UI/Label.h"

namespace Velmora::UI {

namespace Animation {
class LevelCompleteRackupViewAnimator;
}
class RackupProgressWidget;
namespace Elements {
class BalanceLabel;
}

struct RackupViewModel {
    RackupViewModel() = default;
    RackupViewModel(Services::GameSessionContext context, bool progressed, int coins, int stars, int restorationTokens)
        : Context(context), Progressed(progressed), Coins(coins), Stars(stars), RestorationTokens(restorationTokens) {}
    RackupViewModel(Services::GameSessionContext context, int coins, int stars, int restorationTokens)
        : RackupViewModel(context, false, coins, stars, restorationTokens) {}
    Services::GameSessionContext Context = Services::GameSessionContext::main;
    // The level was won without a quick retry before.
    bool Progressed = false;
    int Coins = 0;
    int Stars = 0;
    int RestorationTokens = 0;
};

// The second screen after a won level: a title by the stars won, the stars one by one, the coins won beside
// the coin balance and, when a restoration token was won, the token beside its balance. A tap collects:
// the coins burst into the balance, the token flies into its balance, everything slides away, then the
// post-rack-up routines other features scheduled run one by one before the screen closes.
class LevelCompleteRackupView : public UIViewOf<RackupViewModel>,
                                public Engine::UI::IPointerClickHandler,
                                public UIView::IUIViewWidgetReciever<RackupProgressWidget> {
public:
    using RackupViewModel = UI::RackupViewModel;

    // A routine that runs after the next rack-up, on the rack-up screen (campaigns schedule them when a
    // level is won).
    class PostRackupRoutine : public Routine {
    public:
        static constexpr const char* NO_VIEW_ERROR =
            "can't begin post-rackup routine as no LevelCompleteRackupView instance was provided";
        void Begin() override;
        virtual void Begin(LevelCompleteRackupView& view) = 0;
    };

    // Titles by stars won (row = stars − 1).
    static const std::array<std::vector<std::string>, 3>& TitleLookup();

    static void SchedulePostRackupRoutine(PostRackupRoutine* routine);
    static size_t ScheduledPostRackupRoutines() { return m_PostRackupRoutines.size(); }
    // The enabled rack-up screen, if any.
    static LevelCompleteRackupView* Instance() { return m_ViewInstance.Get(); }

    void OnPointerClick(Engine::UI::PointerEventData& e) override;
    // Closes the view (a hook; no flow calls it).
    void OnRackupComplete() { Close(); }
    bool RackupAvailable() const { return m_RackupAvailable; }
    bool RackupInvoked() const { return m_RackupInvoked; }
    void BeginRackup();
    // A campaign's progress widget created on this screen (UIViewController::CreateWidget): kept, shown
    // PROGRESS_WIDGET_TOP below the screen's top, made to ignore taps when the collect starts, and played
    // one level on after a progressed win.
    static constexpr float PROGRESS_WIDGET_TOP = 70;
    void OnRecievedWidget(RackupProgressWidget* widget) override;
    RackupProgressWidget* ProgressWidget() const { return m_LevelClimbProgressWidget.Get(); }
    // Another feature's popup takes the screen after the collect: the progress widget slides away.
    void HideProgressWidget();

    Engine::Handle<Engine::UI::Label> m_TitleLabel;
    Engine::Handle<Engine::UI::Label> m_CoinsPayoutLabel;
    Engine::Handle<Elements::BalanceLabel> m_CoinsBalance;
    Engine::Handle<Engine::SceneObject> m_RestorationTokensParent;
    Engine::Handle<Engine::UI::Label> m_RestorationTokensPayoutLabel;
    Engine::Handle<Elements::BalanceLabel> m_RestorationTokensBalance;

    static LevelCompleteRackupView* BuildTemplate(Engine::SceneObject& root);
    static void ResetForTests();

protected:
    void OnPrepareView() override;
    void OnViewUnloaded() override;
    void OnViewLoaded(const RackupViewModel& model) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Coroutine ResolveRackupRoutines();

    Engine::Handle<Animation::LevelCompleteRackupViewAnimator> m_ViewAnimator;
    bool m_RackupAvailable = false;
    bool m_RackupInvoked = false;
    Engine::Handle<RackupProgressWidget> m_LevelClimbProgressWidget;
    static inline Engine::Handle<LevelCompleteRackupView> m_ViewInstance;
    static inline std::vector<Engine::Handle<PostRackupRoutine>> m_PostRackupRoutines;
};

} // namespace Velmora::UI
