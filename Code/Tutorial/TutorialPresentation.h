#pragma once
#include <string>
#include <vector>

#include "Code/UI/Views/TutorialDialogueView.h"
#include "Code/UI/Views/TutorialPointerView.h"
#include "Code/UI/Views/UILightboxView.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Math/Vector.h"

namespace Velmora::Game {
class CardEntity;
}
namespace Velmora::UI::Elements {
class UIConsumableRenderer;
}

namespace Velmora::Game::Tutorial {

// What every introduction shows, opened and put away the same way.
class TutorialPresentation {
public:
    // The text box of an introduction: not dismissable, closed by the routine.
    static UI::TutorialDialogueView* OpenDialogue(const std::string& text, UI::TutorialDialoguePosition position);
    // A pointer view without a position yet (the hand hidden), of the given type.
    static UI::TutorialPointerView* OpenPointer(UI::TutorialPointerView::PointType type);
    // A pointer view with its hand over a world point, of the given type.
    static UI::TutorialPointerView* OpenPointerAt(Engine::Vector3 world, UI::TutorialPointerView::PointType type);
    // The lightbox over the given objects, in that order.
    static UI::UILightboxView* OpenLightbox(const std::vector<Engine::SceneObject*>& elements);
    // The table's world point under an on-screen object: a screen element is mapped through the main camera
    // (the canvas lives in screen pixels), any other object answers its world position.
    static Engine::Vector3 WorldPointOf(Engine::SceneObject& object);
    // A screen point (pixels) as the table's world point under it.
    static Engine::Vector3 ScreenToWorld(Engine::Vector3 screen);
    // The object that takes the press of a consumable button: its button's object (the raised face), or
    // the renderer's own when it has no button. A forced tap limits pointer-downs to this object.
    static Engine::SceneObject& PressTargetOf(UI::Elements::UIConsumableRenderer& renderer);
    // Moves a card to a named sorting layer (a layer this build does not know leaves the card as it is).
    static void SetCardLayer(CardEntity& card, const char* layer);
    // Moves an open view's own canvas to a named sorting layer, keeping its order (the hand over a card
    // that was lifted onto a higher layer).
    static void SetViewLayer(UI::UIView& view, const char* layer);
    // Unloads at once each view still open, in the order lightbox, pointer, text box, so lifted objects are
    // back in their screens before the hand and the box go.
    static void UnloadViews(Engine::Handle<UI::UILightboxView> lightbox, Engine::Handle<UI::TutorialPointerView> pointer,
                            Engine::Handle<UI::TutorialDialogueView> dialogue);
};

} // namespace Velmora::Game::Tutorial
