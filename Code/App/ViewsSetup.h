#pragma once
#include <algorithm>
#include <functional>
#include <typeindex>
#include <vector>

#include "Code/UI/UIViewController.h"
#include "Engine/Core/Templates.h"

namespace Velmora {

// Registers the view templates of the UI framework, the start-up's screens (IStartupScreens) and the
// services' error view. Once, at program start (from RegisterGameScenes).
void RegisterViews();

// The game scene's view template list (one exact-type entry per view that some code opens). Subsystems that
// bring their own views append to it when they register their templates.
std::vector<UI::UIViewController::ViewTemplate>& GameViewTemplates();

// Registers a view's template builder and lists the view in GameViewTemplates (once, however often this runs).
template <class T>
void RegisterViewTemplate(T* (*builder)(Engine::SceneObject&)) {
    Engine::Templates::Register<T>(std::function<T*(Engine::SceneObject&)>(builder));
    auto& list = GameViewTemplates();
    const std::type_index type(typeid(T));
    if (std::none_of(list.begin(), list.end(), [&](const auto& e) { return e.type && *e.type == type; }))
        list.push_back(UI::UIViewController::ViewTemplate::Of<T>());
}

// The game scene's widget template list: one entry per widget type that some feature creates on a view
// (UIViewController::CreateWidget). The features register their widgets' templates and append here.
std::vector<UI::UIViewController::WidgetTemplate>& GameWidgetTemplates();

// Registers a widget's template builder, keyed by its type, and lists it in GameWidgetTemplates (once).
template <class W>
void RegisterWidgetTemplate(W* (*builder)(Engine::SceneObject&)) {
    Engine::Templates::Register<W>(std::function<W*(Engine::SceneObject&)>(builder));
    auto& list = GameWidgetTemplates();
    const std::type_index type(typeid(W));
    if (std::none_of(list.begin(), list.end(), [&](const auto& e) { return e.type && *e.type == type; }))
        list.push_back(UI::UIViewController::WidgetTemplate::Of<W>());
}

// Builds the game scene's UI root: the screen-covering canvas with the view manager on it, and the event
// system with the game's input module.
UI::UIViewController* BuildViewRoot();

} // namespace Velmora
