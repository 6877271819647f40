#pragma once
#include <string>

#include "Code/UI/Views/TutorialDialogueView.h"
#include "Code/UI/Views/TutorialPointerView.h"
#include "Code/UI/Views/UILightboxView.h"
#include "Engine/Core/Object.h"

namespace Velmora::Game::Tutorial {

// What every introduction shows, opened and put away the same way.
class TutorialPresentation {
public:
    // The text box of an introduction: not dismissable, closed by the routine.
    static UI::TutorialDialogueView* OpenDialogue(const std::string& text, UI::TutorialDialoguePosition position);
    // A pointer view without a position yet (the hand hidden), of the given type.
    static UI::TutorialPointerView* OpenPointer(UI::TutorialPointerView::PointType type);
    // Unloads at once each view still open, in the order lightbox, pointer, text box, so lifted objects are
    // back in their screens before the hand and the box go.
    static void UnloadViews(Engine::Handle<UI::UILightboxView> lightbox, Engine::Handle<UI::TutorialPointerView> pointer,
                            Engine::Handle<UI::TutorialDialogueView> dialogue);
};

} // namespace Velmora::Game::Tutorial
