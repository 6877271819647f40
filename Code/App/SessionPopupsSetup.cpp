#include "Code/App/SessionPopupsSetup.h"

#include "Code/App/ViewsSetup.h"
#include "Code/UI/Views/LevelCompleteRackupView.h"
#include "Code/UI/Views/LevelCompleteView.h"

namespace Velmora {

void RegisterSessionPopupTemplates() {
    RegisterViewTemplate<UI::LevelCompleteView>(&UI::LevelCompleteView::BuildTemplate);
    RegisterViewTemplate<UI::LevelCompleteRackupView>(&UI::LevelCompleteRackupView::BuildTemplate);
}

} // namespace Velmora
