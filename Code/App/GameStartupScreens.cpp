/*
 * Opens and closes the start-up's screens behind an interface that passes them around as handles
 * to scene objects. Views are created by type through UIViewController and their owners wrapped as
 * handles. The methods that take a handle back look the view up again as a component, so a handle
 * whose object is gone is ignored.
 */
#include "Code/App/GameStartupScreens.h"

#include "Code/UI/UIViewController.h"
#include "Code/UI/Views/FadeView.h"
#include "Code/UI/Views/HubView.h"
#include "Code/UI/Views/HubView_Components/HubViewAnimator.h"
#include "Code/UI/Views/LandingScreenView.h"
#include "Code/UI/Views/LaunchView.h"
#include "Code/UI/Views/PrivacyGateView.h"

namespace Velmora {
namespace {

using UI::UIViewController;

// A view that was not created gives an empty handle instead of a dereferenced null.
IStartupScreens::ViewHandle HandleOf(UI::UIView* view) {
    return view ? IStartupScreens::ViewHandle(&view->Owner()) : IStartupScreens::ViewHandle();
}

} // namespace

IStartupScreens::ViewHandle GameStartupScreens::OpenLaunchView() { return HandleOf(UIViewController::CreateView<UI::LaunchView>()); }

void GameStartupScreens::ShowStartupFailure(ViewHandle launchView, const std::string& reason) {
    Engine::SceneObject* o = launchView.Get();
    // The reason is dropped quietly when the launch view is gone or the handle belongs to another
    // screen.
    if (auto* view = o ? o->GetComponent<UI::LaunchView>() : nullptr) view->ShowFailure(reason);
}

void GameStartupScreens::CloseView(ViewHandle handle) {
    Engine::SceneObject* o = handle.Get();
    if (!o) return;
    // A view closes through its own Close; an object without a UIView is destroyed directly.
    if (auto* view = o->GetComponent<UI::UIView>()) view->Close();
    else Engine::SceneObject::Destroy(o);
}

Engine::Coroutine GameStartupScreens::PreloadViews() { return UIViewController::PreloadViews(); }

void GameStartupScreens::FadeInOut(std::function<void()> onObscured, float duration) {
    UI::FadeView::FadeInOut(std::move(onObscured), duration);
}

IStartupScreens::ViewHandle GameStartupScreens::OpenPrivacyGate(const PrivacyGateViewModel& model) {
    return HandleOf(UIViewController::CreateView<UI::PrivacyGateView, UI::PrivacyGateViewModel>(model));
}

IStartupScreens::ViewHandle GameStartupScreens::OpenLandingScreen() {
    return HandleOf(UIViewController::CreateView<UI::LandingScreenView>());
}

IStartupScreens::ViewHandle GameStartupScreens::OpenHub(Data::Promotions::IActivePromotionsHandler* promotions, float fadeIn) {
    UI::HubViewModel model;
    model.PromotionsHandler = promotions;
    UI::HubView* hub = UIViewController::CreateView<UI::HubView, UI::HubViewModel>(model);
    // The fade runs only if the hub carries an animator; the handle is returned either way.
    if (auto* animator = hub->Owner().GetComponent<UI::HubViewAnimator>()) animator->FadeIn(fadeIn);
    return ViewHandle(&hub->Owner());
}

} // namespace Velmora
