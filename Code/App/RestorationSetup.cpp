/*
 * Connects the restoration's screens to the rest of the game. One function registers a template
 * builder for each view, installs the objects through which the restoration logic reaches its task
 * log, introduction and dialogue, and lists the screens and routines that override the hub's
 * display. Templates and installed objects are set anew on each call, while the listing sits in a
 * static initializer and runs once per program.
 */
#include "Code/App/RestorationSetup.h"

#include <memory>

#include "Code/App/ViewsSetup.h"
#include "Code/Restoration/IRestorationIntroduction.h"
#include "Code/Restoration/IRestorationTaskLog.h"
#include "Code/Restoration/Runtime/RestorationPlaybackRoutine.h"
#include "Code/UI/Views/HubView_Components/HubViewAnimator.h"
#include "Code/Restoration/Views/RestorationAreaCollectionListView.h"
#include "Code/Restoration/Views/RestorationAreaCompletePayoutView.h"
#include "Code/Restoration/Views/RestorationAreaCompleteView.h"
#include "Code/Restoration/Views/RestorationAreaCompletionPayoutRoutine.h"
#include "Code/Restoration/Views/RestorationAreaUnlockView.h"
#include "Code/Restoration/Views/RestorationAreaUnlockedView.h"
#include "Code/Restoration/Views/RestorationOutOfContentView.h"
#include "Code/Restoration/Views/RestorationAreaVisitView.h"
#include "Code/Restoration/Views/RestorationDialogueViewOpener.h"
#include "Code/Restoration/Views/RestorationExplanationView.h"
#include "Code/Restoration/Views/RestorationIntroduction.h"
#include "Code/Restoration/Views/RestorationTaskLogLink.h"
#include "Code/Restoration/Views/RestorationTaskLogView.h"
#include "Code/Settlement/SettlementQueue.h"

namespace Velmora {

void RegisterRestoration() {
    RegisterViewTemplate<UI::RestorationTaskLogView>(&UI::RestorationTaskLogView::BuildTemplate);
    RegisterViewTemplate<UI::RestorationExplanationView>(&UI::RestorationExplanationView::BuildTemplate);
    RegisterViewTemplate<UI::RestorationAreaCompletePayoutView>(&UI::RestorationAreaCompletePayoutView::BuildTemplate);
    RegisterViewTemplate<UI::RestorationAreaCompleteView>(&UI::RestorationAreaCompleteView::BuildTemplate);
    RegisterViewTemplate<UI::RestorationAreaUnlockView>(&UI::RestorationAreaUnlockView::BuildTemplate);
    RegisterViewTemplate<UI::RestorationComingSoonView>(&UI::RestorationComingSoonView::BuildTemplate);
    RegisterViewTemplate<UI::RestorationAreaUnlockedView>(&UI::RestorationAreaUnlockedView::BuildTemplate);
    RegisterViewTemplate<UI::RestorationOutOfContentView>(&UI::RestorationOutOfContentView::BuildTemplate);
    RegisterViewTemplate<UI::RestorationAreaCollectionListView>(&UI::RestorationAreaCollectionListView::BuildTemplate);
    RegisterViewTemplate<UI::RestorationAreaVisitView>(&UI::RestorationAreaVisitView::BuildTemplate);
    // These three are reached through their interfaces, so the implementations from the views'
    // side are put in here. Each unique_ptr hands its object over to SetCurrent, and nothing here
    // keeps a pointer to it.
    Restoration::IRestorationTaskLog::SetCurrent(std::make_unique<UI::RestorationTaskLogLink>());
    Restoration::IRestorationIntroduction::SetCurrent(std::make_unique<UI::RestorationIntroductionScheduler>());
    Restoration::Playback::IRestorationDialogueView::SetCurrent(std::make_unique<UI::RestorationDialogueViewOpener>());
    // The hub makes room for the task log, and hides all of itself while a bought task plays.
    static const bool listed = [] {
        // The restoration's introduction runs third in the hub's settlement, after the stars and the level.
        Settlement::SettlementQueue::ListType<UI::RestorationIntroduction>(2);
        // Listing takes a type and no instance, so it needs no open hub or view. Registering a
        // template does not list a screen: the explanation view has a template above but no entry
        // here.
        UI::HubViewAnimator::ListOverrideSource<UI::RestorationTaskLogView>();
        // This source is a routine and not a view, so playing a task counts as an override by
        // itself.
        UI::HubViewAnimator::ListOverrideSource<Restoration::Playback::RestorationPlaybackRoutine>();
        UI::HubViewAnimator::ListOverrideSource<UI::RestorationAreaCompleteView>();
        UI::HubViewAnimator::ListOverrideSource<UI::RestorationAreaUnlockView>();
        UI::HubViewAnimator::ListOverrideSource<UI::RestorationComingSoonView>();
        UI::HubViewAnimator::ListOverrideSource<UI::RestorationAreaCollectionListView>();
        UI::HubViewAnimator::ListOverrideSource<UI::RestorationAreaVisitView>();
        // The value means nothing; the lambda must return something to initialize the static, and
        // that one-time initialization keeps a second call from listing the types again.
        return true;
    }();
    (void)listed;
}

} // namespace Velmora
