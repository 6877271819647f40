/*
 * Opens the lightbox, pointer and dialogue views of an introduction, works out where the hand
 * should point, and takes the views down again. A routine can turn an object into a point with
 * WorldPointOf and pass that to OpenPointerAt. Nothing is remembered here between calls: the
 * caller keeps handles to the open views and hands them to UnloadViews.
 */
#include "Code/Tutorial/TutorialPresentation.h"

#include "Code/Game/Card/CardEntity.h"
#include "Code/UI/Elements/ConsumableRenderers/UIConsumableRenderer.h"
#include "Code/UI/Helpers/RectTransformExtensions.h"
#include "Code/UI/UIViewController.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/SortingLayers.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/RectTransform.h"

namespace Velmora::Game::Tutorial {

UI::TutorialDialogueView* TutorialPresentation::OpenDialogue(const std::string& text, UI::TutorialDialoguePosition position) {
    return UI::UIViewController::CreateView<UI::TutorialDialogueView, UI::TutorialDialogueViewModel>(
        UI::TutorialDialogueViewModel(text, position, false, 0));
}

UI::TutorialPointerView* TutorialPresentation::OpenPointer(UI::TutorialPointerView::PointType type) {
    auto* pointer = UI::UIViewController::CreateView<UI::TutorialPointerView>();
    pointer->SetPointerType(type);
    return pointer;
}

UI::TutorialPointerView* TutorialPresentation::OpenPointerAt(Engine::Vector3 world, UI::TutorialPointerView::PointType type) {
    return UI::TutorialPointerView::Create(world, type);
}

UI::UILightboxView* TutorialPresentation::OpenLightbox(const std::vector<Engine::SceneObject*>& elements) {
    return UI::UILightboxView::Create(elements);
}

Engine::Vector3 TutorialPresentation::WorldPointOf(Engine::SceneObject& object) {
    // Only a screen element goes through the camera and has its z flattened to 0; any other object
    // keeps its own z.
    if (auto* rect = object.GetComponent<Engine::UI::RectTransform>())
        return ScreenToWorld(UI::RectTransformExtensions::WorldPosition(*rect));
    return object.GetTransform().Position();
}

Engine::Vector3 TutorialPresentation::ScreenToWorld(Engine::Vector3 screen) {
    Engine::Camera* camera = Engine::Camera::Main();
    // Without a main camera the pixels come back unconverted: (400, 300, 5) becomes (400, 300, 0).
    if (!camera) return {screen.x, screen.y, 0};
    Engine::Vector3 world = camera->ScreenToWorldPoint({screen.x, screen.y, 0});
    world.z = 0;
    return world;
}

Engine::SceneObject& TutorialPresentation::PressTargetOf(UI::Elements::UIConsumableRenderer& renderer) {
    if (Engine::UI::Button* button = renderer.ConsumableButton()) return button->Owner();
    return renderer.Owner();
}

void TutorialPresentation::SetCardLayer(CardEntity& card, const char* layer) {
    // A negative id stands for an unknown name; 0 counts as a real layer, so the test lets it
    // through.
    const int id = Engine::SortingLayers::IdOf(layer);
    if (id >= 0) card.SetSortingLayer(id);
}

void TutorialPresentation::SetViewLayer(UI::UIView& view, const char* layer) {
    const int id = Engine::SortingLayers::IdOf(layer);
    if (id < 0) return;
    if (auto* canvas = view.Owner().GetComponent<Engine::UI::Canvas>()) canvas->SetSortingLayerId(id);
}

void TutorialPresentation::UnloadViews(Engine::Handle<UI::UILightboxView> lightbox,
                                       Engine::Handle<UI::TutorialPointerView> pointer,
                                       Engine::Handle<UI::TutorialDialogueView> dialogue) {
    // A handle that yields no view is skipped, so a routine that opened only some of the three, or
    // whose view has already gone, can still pass all of them.
    if (auto* view = lightbox.Get()) UI::UIViewController::UnloadViewImmediate(view);
    if (auto* view = pointer.Get()) UI::UIViewController::UnloadViewImmediate(view);
    if (auto* view = dialogue.Get()) UI::UIViewController::UnloadViewImmediate(view);
}

} // namespace Velmora::Game::Tutorial
