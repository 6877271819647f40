#include "Code/App/RestorationSetup.h"

#include <memory>

#include "Code/App/ViewsSetup.h"
#include "Code/Restoration/IRestorationIntroduction.h"
#include "Code/Restoration/IRestorationTaskLog.h"
#include "Code/Restoration/Runtime/RestorationPlaybackRoutine.h"
#include "Code/UI/Views/HubView_Components/HubViewAnimator.h"
#include "Code/UI/Views/Restoration/RestorationAreaCollectionListView.h"
#include "Code/UI/Views/Restoration/RestorationAreaCompletePayoutView.h"
#include "Code/UI/Views/Restoration/RestorationAreaCompleteView.h"
#include "Code/UI/Views/Restoration/RestorationAreaCompletionPayoutRoutine.h"
#include "Code/UI/Views/Restoration/RestorationAreaUnlockView.h"
#include "Code/UI/Views/Restoration/RestorationAreaUnlockedView.h"
#include "Code/UI/Views/Restoration/RestorationOutOfContentView.h"
#include "Code/UI/Views/Restoration/RestorationAreaVisitView.h"
#include "Code/UI/Views/Restoration/RestorationDialogueViewOpener.h"
#include "Code/UI/Views/Restoration/RestorationExplanationView.h"
#include "Code/UI/Views/Restoration/RestorationIntroduction.h"
#include "Code/UI/Views/Restoration/RestorationTaskLogLink.h"
#include "Code/UI/Views/Restoration/RestorationTaskLogView.h"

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
    Restoration::IRestorationTaskLog::SetCurrent(std::make_unique<UI::RestorationTaskLogLink>());
    Restoration::IRestorationIntroduction::SetCurrent(std::make_unique<UI::RestorationIntroductionScheduler>());
    Restoration::Playback::IRestorationDialogueView::SetCurrent(std::make_unique<UI::RestorationDialogueViewOpener>());
    // The hub makes room for the task log, and hides all of itself while a bought task plays.
    static const bool listed = [] {
        UI::HubViewAnimator::ListOverrideSource<UI::RestorationTaskLogView>();
        UI::HubViewAnimator::ListOverrideSource<Restoration::Playback::RestorationPlaybackRoutine>();
        UI::HubViewAnimator::ListOverrideSource<UI::RestorationAreaCompleteView>();
        UI::HubViewAnimator::ListOverrideSource<UI::RestorationAreaUnlockView>();
        UI::HubViewAnimator::ListOverrideSource<UI::RestorationComingSoonView>();
        UI::HubViewAnimator::ListOverrideSource<UI::RestorationAreaCollectionListView>();
        UI::HubViewAnimator::ListOverrideSource<UI::RestorationAreaVisitView>();
        return true;
    }();
    (void)listed;
}

} // namespace Velmora
