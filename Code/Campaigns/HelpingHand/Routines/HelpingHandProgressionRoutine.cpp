#include "Code/Campaigns/HelpingHand/Routines/HelpingHandProgressionRoutine.h"

#include "Code/Campaigns/HelpingHand/Views/HelpingHandProgressionView.h"
#include "Code/UI/UIViewController.h"
#include "Engine/Log/Log.h"

namespace Velmora::UI {

void HelpingHandProgressionRoutine::Begin(LevelCompleteRackupView& view) {
    // The popup takes the screen: the climb's widget makes way.
    view.HideProgressWidget();
    StartCoroutine(Run());
}

Engine::Coroutine HelpingHandProgressionRoutine::Run() {
    // The streak is saved already: a popup that cannot open must not hold the rack-up for ever.
    HelpingHandProgressionView* view = nullptr;
    try {
        view = UIViewController::CreateView<HelpingHandProgressionView>();
    } catch (const std::exception& e) {
        Engine::Log::Error(std::string("[HelpingHandCampaign] failed to open the progression popup: ") + e.what());
    }
    if (view) co_await UIView::WaitForViewClosed(view);
    SetCompleted(true);
}

} // namespace Velmora::UI
