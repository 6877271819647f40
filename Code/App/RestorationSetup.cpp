#include "Code/App/RestorationSetup.h"

#include <memory>

#include "Code/App/ViewsSetup.h"
#include "Code/Restoration/IRestorationTaskLog.h"
#include "Code/Restoration/Runtime/RestorationPlaybackRoutine.h"
#include "Code/UI/Views/HubView_Components/HubViewAnimator.h"
#include "Code/UI/Views/Restoration/RestorationAreaCompletionStandIn.h"
#include "Code/UI/Views/Restoration/RestorationDialogueViewOpener.h"
#include "Code/UI/Views/Restoration/RestorationExplanationView.h"
#include "Code/UI/Views/Restoration/RestorationTaskLogView.h"

namespace Velmora {

void RegisterRestoration() {
    RegisterViewTemplate<UI::RestorationTaskLogView>(&UI::RestorationTaskLogView::BuildTemplate);
    RegisterViewTemplate<UI::RestorationExplanationView>(&UI::RestorationExplanationView::BuildTemplate);
    Restoration::IRestorationTaskLog::SetCurrent(std::make_unique<UI::RestorationAreaCompletionStandIn>());
    Restoration::Playback::IRestorationDialogueView::SetCurrent(std::make_unique<UI::RestorationDialogueViewOpener>());
    // The hub makes room for the task log, and hides all of itself while a bought task plays.
    static const bool listed = [] {
        UI::HubViewAnimator::ListOverrideSource<UI::RestorationTaskLogView>();
        UI::HubViewAnimator::ListOverrideSource<Restoration::Playback::RestorationPlaybackRoutine>();
        return true;
    }();
    (void)listed;
}

} // namespace Velmora
