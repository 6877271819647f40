#include "Code/App/HubSetup.h"

#include "Code/App/ViewsSetup.h"
#include "Code/Seams/HubSeams.h"
#include "Code/Promotions/IActivePromotionsHandler.h"
#include "Code/Seams/StartupSeams.h"
#include "Code/UI/UIViewController.h"
#include "Code/UI/Views/BonusIntroPopup.h"
#include "Code/UI/Views/HubView.h"
#include "Code/UI/Views/HubView_Components/HubViewAnimator.h"
#include "Code/UI/Views/HubView_Components/Routines/HubViewLevelTransitionRoutine.h"

namespace Velmora {

void RegisterHub() {
    RegisterViewTemplate<UI::HubView>(&UI::HubView::BuildTemplate);
    RegisterViewTemplate<UI::BonusIntroPopup>(&UI::BonusIntroPopup::BuildTemplate);

    Seams::StartupSeams::OpenHub = [](Seams::PromotionManagerType* promotions, float fadeIn) {
        UI::HubViewModel model;
        model.PromotionsHandler = dynamic_cast<Data::Promotions::IActivePromotionsHandler*>(promotions);
        UI::HubView* hub = UI::UIViewController::CreateView<UI::HubView, UI::HubViewModel>(model);
        if (auto* animator = hub->Owner().GetComponent<UI::HubViewAnimator>()) animator->FadeIn(fadeIn);
        return Seams::StartupSeams::ViewHandle(&hub->Owner());
    };
    // Until an onboarding exists, its stand-in takes a first launch to the hub as every later start does.
    if (!Seams::StartupSeams::BeginOnboarding)
        Seams::StartupSeams::BeginOnboarding = [] {
            Seams::StartupSeams::OpenHub(nullptr, UI::UIViewAnimator::DefaultFadeDuration);
        };
    Seams::HubSeams::ScheduleSettlementRoutine = [](Routine* routine) { UI::HubView::ScheduleSettlementRoutine(routine); };
    Seams::HubSeams::DisableLevelTransition = [] { UI::HubView::DisableSettlementRoutine<UI::HubViewLevelTransitionRoutine>(); };
}

} // namespace Velmora
