/*
 * Sets up the editor's screens and connects the main view's buttons to the editor application.
 * Building registers the view templates, then creates one object that carries the canvas, the view
 * controller and two helper components. One of those helpers waits for its start, opens the main
 * view on the application's board and rack, and subscribes the button events. From there a button
 * press travels from the view's event through a small adapter to a method of the application.
 */
#include "Code/LevelEditor/Views/LevelEditorViews.h"

#include <functional>

#include "Code/LevelEditor/LevelEditorApplication.h"
#include "Code/LevelEditor/Views/LevelEditorCardInspectorOpener.h"
#include "Code/LevelEditor/Views/LevelEditorCardInspectorView.h"
#include "Code/LevelEditor/Views/LevelEditorLevelSetupView.h"
#include "Code/LevelEditor/Views/LevelEditorLoadLevelView.h"
#include "Code/LevelEditor/Views/LevelEditorView.h"
#include "Code/Input/ExtendedInputModule.h"
#include "Code/UI/UIViewController.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Templates.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/EventSystem.h"

namespace Velmora::LevelEditor {

namespace {
// T needs a static BuildTemplate that takes a scene object and returns a T*; wrapping it in a
// std::function gives the registry a callable of exactly that type.
template <class T>
void RegisterTemplate() {
    Engine::Templates::Register<T>(std::function<T*(Engine::SceneObject&)>(&T::BuildTemplate));
}

// Opens the main view on the editor's first frame and lets the editor application answer its buttons.
class LevelEditorViewsStart : public Engine::Component {
protected:
    void OnStart() override {
        // The application is looked up at start, not while the views are built, so it may be
        // created after them. Without it, or if the view does not open, no button is connected.
        LevelEditorApplication* app = LevelEditorApplication::Instance();
        if (!app) return;
        LevelEditorView* view = LevelEditorView::Open(app->Board(), app->Rack());
        if (!view) return;
        Engine::Handle<LevelEditorApplication> target(app);
        // Turns a plain function into an event handler that first checks whether the application
        // still exists. As it takes a function pointer, the lambdas passed in below cannot capture
        // anything; they get the application as their argument.
        auto on = [target](void (*act)(LevelEditorApplication&)) {
            return [target, act] {
                if (auto* a = target.Get()) act(*a);
            };
        };
        view->OnWantsClearLevel.Add(on([](LevelEditorApplication& a) { a.Clear(); }));
        view->OnWantsSaveLevel.Add(on([](LevelEditorApplication& a) { a.SaveLevel(); }));
        view->OnWantsSaveNewLevel.Add(on([](LevelEditorApplication& a) { a.SaveAsNew(); }));
        view->OnWantsPlayLevel.Add(on([](LevelEditorApplication& a) { a.Play(); }));
        // A second press while the load view is in the stack is ignored, so the list is not opened
        // twice.
        view->OnWantsLoadLevel.Add(on([](LevelEditorApplication& a) {
            if (UI::UIViewController::HasViewInStack<LevelEditorLoadLevelView>()) return;
            // The level is chosen some time after this handler has returned, so the callback holds
            // a handle and checks it again instead of keeping the reference.
            Engine::Handle<LevelEditorApplication> app(&a);
            LevelEditorLoadLevelView::Open(a.LoadableLevels(), [app](const std::shared_ptr<Data::LevelDataObject>& level) {
                if (auto* chosen = app.Get()) chosen->LoadLevel(level);
            });
        }));
        // Loading the selected level is not offered: its button stays off and nothing answers it.
    }
};
} // namespace

// Every view type listed here is also handed to the controller in BuildLevelEditorViews; a new
// editor view belongs in both lists.
void RegisterLevelEditorViewTemplates() {
    RegisterTemplate<LevelEditorView>();
    RegisterTemplate<LevelEditorCardInspectorView>();
    RegisterTemplate<LevelEditorLevelSetupView>();
    RegisterTemplate<LevelEditorLoadLevelView>();
}

UI::UIViewController* BuildLevelEditorViews() {
    RegisterLevelEditorViewTemplates();
    auto* root = Engine::SceneObject::Create("UIViewController");
    auto* canvas = root->AddComponent<Engine::UI::Canvas>();
    canvas->SetSortingLayerName("UI_1");
    // The order within the sorting layer decides whether this canvas lies over or under others on
    // the same layer.
    canvas->SetSortingOrder(10);
    auto* controller = root->AddComponent<UI::UIViewController>();
    controller->SetViewTemplates({
        UI::UIViewController::ViewTemplate::Of<LevelEditorView>(),
        UI::UIViewController::ViewTemplate::Of<LevelEditorCardInspectorView>(),
        UI::UIViewController::ViewTemplate::Of<LevelEditorLevelSetupView>(),
        UI::UIViewController::ViewTemplate::Of<LevelEditorLoadLevelView>(),
    });
    // One event system for the scene: the views share it with whatever else of the editor made one first.
    if (!Engine::SceneManager::FindComponent<Engine::UI::EventSystem>(true)) {
        // The input module goes on the same object as the event system, and both are made only
        // when the search above finds no event system.
        auto* events = Engine::SceneObject::Create("EventSystem");
        events->AddComponent<Engine::UI::EventSystem>();
        events->AddComponent<UI::Input::ExtendedInputModule>();
    }
    root->AddComponent<LevelEditorCardInspectorOpener>();
    // Added to the controller's own object; its work is put off until its start, by which time the
    // controller has its templates.
    root->AddComponent<LevelEditorViewsStart>();
    return controller;
}

} // namespace Velmora::LevelEditor
