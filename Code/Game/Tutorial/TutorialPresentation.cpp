/*
 * Opens the text box and pointer used by tutorial introductions and unloads them together with the
 * lightbox. The caller keeps handles to the views and passes them back for unloading.
 */
#include "Code/Game/Tutorial/TutorialPresentation.h"

#include "Code/UI/UIViewController.h"

namespace Velmora::Game::Tutorial {

UI::TutorialDialogueView* TutorialPresentation::OpenDialogue(const std::string& text, UI::TutorialDialoguePosition position) {
    return UI::UIViewController::CreateView<UI::TutorialDialogueView, UI::TutorialDialogueViewModel>(
        UI::TutorialDialogueViewModel(text, position, false, 0));
}

UI::TutorialPointerView* TutorialPresentation::OpenPointer(UI::TutorialPointerView::PointType type) {
    auto* pointer = UI::UIViewController::CreateView<UI::TutorialPointerView>();
    // The view is created without a model, so its type has to be set afterwards.
    pointer->SetPointerType(type);
    return pointer;
}

void TutorialPresentation::UnloadViews(Engine::Handle<UI::UILightboxView> lightbox,
                                       Engine::Handle<UI::TutorialPointerView> pointer,
                                       Engine::Handle<UI::TutorialDialogueView> dialogue) {
    // A handle whose view has already closed yields null and is skipped, so a routine may call
    // this after closing its lightbox itself.
    if (auto* view = lightbox.Get()) UI::UIViewController::UnloadViewImmediate(view);
    if (auto* view = pointer.Get()) UI::UIViewController::UnloadViewImmediate(view);
    if (auto* view = dialogue.Get()) UI::UIViewController::UnloadViewImmediate(view);
}

} // namespace Velmora::Game::Tutorial
