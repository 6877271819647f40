#pragma once
#include <functional>

#include "Code/UI/UIViewController.h"
#include "Engine/Core/Templates.h"

namespace Velmora::Data::Campaign {

// The campaigns' popups are opened only from a hub, a level set-up or a rack-up, so they are not warmed
// with the start-up's views (every two templates warmed hold the landing screen back a frame): a campaign
// makes its popups known to the scene's view manager when it first follows one of those screens. Once per
// type and view manager; nothing without one.
template <class T>
void EnsurePopupTemplate(T* (*builder)(Engine::SceneObject&)) {
    if (!Engine::Templates::Has<T>()) Engine::Templates::Register<T>(std::function<T*(Engine::SceneObject&)>(builder));
    if (!Engine::SceneManager::FindComponent<UI::UIViewController>(true)) return;
    UI::UIViewController::ViewController().AddViewTemplate(UI::UIViewController::ViewTemplate::Of<T>());
}

} // namespace Velmora::Data::Campaign
