/*
 * Runs the introduction as a hub routine: it opens the popup, waits for it to close, waits again
 * for a level set-up if one follows, and then reports itself completed. Play only sets a flag; the
 * popup's close event reads that flag and opens the next view.
 */
#include "Code/Campaigns/HelpingHand/Views/HelpingHandIntroduction.h"

#include "Code/Campaigns/HelpingHand/Views/HelpingHandIntroductionView.h"
#include "Code/Data/DataSource.h"
#include "Code/Data/LivesData.h"
#include "Code/Game/GameMode/Transitions/DefaultTransitionHandler.h"
#include "Code/UI/Helpers/CommonViewBuilder.h"
#include "Code/UI/UIViewController.h"
#include "Code/UI/Views/LevelSetupView.h"
#include "Engine/Log/Log.h"

namespace Velmora::UI {

void HelpingHandIntroduction::OnPrepareRoutine() { Engine::Log::Info("CampaignIntroduction<HelpingHandCampaign>.OnPrepare()"); }

void HelpingHandIntroduction::OnHubViewProvided(Settlement::ISettlementHub*) {}

void HelpingHandIntroduction::Begin() { StartCoroutine(Run()); }

Engine::Coroutine HelpingHandIntroduction::Run() {
    auto* view = UIViewController::CreateView<HelpingHandIntroductionView>();
    if (view) {
        view->OnWantsContinue = [this] {
            m_WantsContinue = true;
            if (OnIntroduced) OnIntroduced();
        };
        const bool* wants = &m_WantsContinue;
        // The pointer leads into this routine, so the routine has to outlive the popup. Closing
        // without Play leaves the flag false and opens nothing.
        view->OnClose().Add([wants](UIView*) {
            if (!*wants) return;
            if (Data::DataSource::OfType<Data::LivesData>().Lives() <= 0) CommonViewBuilder::CreateOutOfLivesView();
            else CommonViewBuilder::CreateDefaultLevelSetupView<Game::DefaultTransitionHandler>(Services::GameSessionContext::main);
        });
        co_await UIView::WaitForViewClosed(view);
    }
    // Also reached when no view could be created, so OnIntroduced runs at least once; after Play
    // this is its second call.
    if (OnIntroduced) OnIntroduced();
    co_await Engine::EndOfFrame{};
    LevelSetupView* setup = nullptr;
    // Only the level set-up is waited for; an out-of-lives popup does not hold the routine back.
    if (UIViewController::HasViewInStack<LevelSetupView>(setup) && setup) co_await UIView::WaitForViewClosed(setup);
    co_await Engine::WaitSeconds(0.4f);
    co_await Engine::WaitSeconds(0.1f);
    SetCompleted(true);
}

} // namespace Velmora::UI
