#include "Code/App/HubSetup.h"

#include <algorithm>

#include "Code/App/ViewsSetup.h"
#include "Code/Promotions/HubSeams.h"
#include "Code/Promotions/IActivePromotionsHandler.h"
#include "Code/Seams/StartupSeams.h"
#include "Code/UI/UIViewController.h"
#include "Code/UI/Views/HubView.h"
#include "Code/UI/Views/HubView_Components/HubViewAnimator.h"
#include "Code/UI/Views/HubView_Components/Routines/HubViewLevelTransitionRoutine.h"
#include "Engine/Core/Templates.h"

namespace Velmora {

void RegisterHub() {
    Engine::Templates::Register<UI::HubView>(std::function<UI::HubView*(Engine::SceneObject&)>(&UI::HubView::BuildTemplate));
    auto& list = GameViewTemplates();
    const std::type_index type(typeid(UI::HubView));
    if (std::none_of(list.begin(), list.end(), [&](const auto& e) { return e.type && *e.type == type; }))
        list.push_back(UI::UIViewController::ViewTemplate::Of<UI::HubView>());

    Seams::StartupSeams::OpenHub = [](Seams::PromotionManagerType* promotions, float fadeIn) {
        UI::HubViewModel model;
        model.PromotionsHandler = dynamic_cast<Data::Promotions::IActivePromotionsHandler*>(promotions);
        UI::HubView* hub = UI::UIViewController::CreateView<UI::HubView, UI::HubViewModel>(model);
        if (auto* animator = hub->Owner().GetComponent<UI::HubViewAnimator>()) animator->FadeIn(fadeIn);
        return Seams::StartupSeams::ViewHandle(&hub->Owner());
    };
    // Until an onboarding exists, a first launch goes to the hub as every later start does. The stand-in
    // answers that no onboarding began, so the first launch stays pending and the real onboarding still
    // runs once it is there.
    if (!Seams::StartupSeams::BeginOnboarding)
        Seams::StartupSeams::BeginOnboarding = [] {
            Seams::StartupSeams::OpenHub(nullptr, UI::UIViewAnimator::DefaultFadeDuration);
            return false;
        };
    Seams::HubSeams::ScheduleSettlementRoutine = [](Routine* routine) { UI::HubView::ScheduleSettlementRoutine(routine); };
    Seams::HubSeams::DisableLevelTransition = [] { UI::HubView::DisableSettlementRoutine<UI::HubViewLevelTransitionRoutine>(); };
}

} // namespace Velmora
