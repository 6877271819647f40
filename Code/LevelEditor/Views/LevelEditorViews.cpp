#include "Code/LevelEditor/Views/LevelEditorViews.h"

#include <functional>

#include "Code/LevelEditor/Views/LevelEditorCardInspectorOpener.h"
#include "Code/LevelEditor/Views/LevelEditorCardInspectorView.h"
#include "Code/UI/Input/ExtendedInputModule.h"
#include "Code/UI/UIViewController.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Templates.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/EventSystem.h"

namespace Velmora::LevelEditor {

namespace {
template <class T>
void RegisterTemplate() {
    Engine::Templates::Register<T>(std::function<T*(Engine::SceneObject&)>(&T::BuildTemplate));
}
} // namespace

void RegisterLevelEditorViewTemplates() {
    RegisterTemplate<LevelEditorCardInspectorView>();
}

UI::UIViewController* BuildLevelEditorViews() {
    RegisterLevelEditorViewTemplates();
    auto* root = Engine::SceneObject::Create("UIViewController");
    auto* canvas = root->AddComponent<Engine::UI::Canvas>();
    canvas->SetSortingLayerName("UI_1");
    canvas->SetSortingOrder(10);
    auto* controller = root->AddComponent<UI::UIViewController>();
    controller->SetViewTemplates({
        UI::UIViewController::ViewTemplate::Of<LevelEditorCardInspectorView>(),
    });
    auto* events = Engine::SceneObject::Create("EventSystem");
    events->AddComponent<Engine::UI::EventSystem>();
    events->AddComponent<UI::Input::ExtendedInputModule>();
    root->AddComponent<LevelEditorCardInspectorOpener>();
    return controller;
}

} // namespace Velmora::LevelEditor
