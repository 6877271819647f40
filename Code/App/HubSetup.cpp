#include "Code/App/HubSetup.h"

#include <algorithm>

#include "Code/App/ViewsSetup.h"
#include "Code/Promotions/HubSeams.h"
#include "Code/Promotions/IActivePromotionsHandler.h"
#include "Code/Seams/StartupSeams.h"
#include "Code/UI/UIViewController.h"
#include "Code/UI/Views/BonusIntroPopup.h"
#include "Code/UI/Views/HubView.h"
#include "Code/UI/Views/HubView_Components/HubViewAnimator.h"
#include "Code/UI/Views/HubView_Components/Routines/HubViewLevelTransitionRoutine.h"
#include "Engine/Core/Templates.h"

namespace Velmora {

namespace {

// The template and its place in the game's view list (once, however often this runs).
template <class T>
void RegisterHubTemplate(T* (*builder)(Engine::SceneObject&)) {
    Engine::Templates::Register<T>(std::function<T*(Engine::SceneObject&)>(builder));
    auto& list = GameViewTemplates();
    const std::type_index type(typeid(T));
    if (std::none_of(list.begin(), list.end(), [&](const auto& e) { return e.type && *e.type == type; }))
        list.push_back(UI::UIViewController::ViewTemplate::Of<T>());
}

} // namespace

void RegisterHub() {
    RegisterHubTemplate<UI::HubView>(&UI::HubView::BuildTemplate);
    RegisterHubTemplate<UI::BonusIntroPopup>(&UI::BonusIntroPopup::BuildTemplate);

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
