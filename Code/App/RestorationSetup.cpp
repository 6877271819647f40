#include "Code/App/RestorationSetup.h"

#include <memory>

#include "Code/App/ViewsSetup.h"
#include "Code/Restoration/IRestorationTaskLog.h"
#include "Code/UI/Views/Restoration/RestorationAreaCompletionStandIn.h"
#include "Code/UI/Views/Restoration/RestorationExplanationView.h"
#include "Code/UI/Views/Restoration/RestorationTaskLogView.h"

namespace Velmora {

void RegisterRestoration() {
    RegisterViewTemplate<UI::RestorationTaskLogView>(&UI::RestorationTaskLogView::BuildTemplate);
    RegisterViewTemplate<UI::RestorationExplanationView>(&UI::RestorationExplanationView::BuildTemplate);
    Restoration::IRestorationTaskLog::SetCurrent(std::make_unique<UI::RestorationAreaCompletionStandIn>());
}

} // namespace Velmora
