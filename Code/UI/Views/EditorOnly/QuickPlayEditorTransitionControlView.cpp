#include "Code/UI/Views/EditorOnly/QuickPlayEditorTransitionControlView.h"

#include "Code/Graphics/Palette.h"
#include "Code/UI/Helpers/ViewKit.h"
#include "Code/UI/UIViewAnimator.h"
#include "Code/UI/UIViewController.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasGroup.h"

namespace Velmora::UI {

namespace Palette = Graphics::Palette;

QuickPlayEditorTransitionControlView* QuickPlayEditorTransitionControlView::Create() {
    return UIViewController::CreateView<QuickPlayEditorTransitionControlView>();
}

QuickPlayEditorTransitionControlView* QuickPlayEditorTransitionControlView::BuildTemplate(Engine::SceneObject& root) {
    Engine::UI::RectTransform* rt = ViewKit::FullScreenRoot(root);
    // Its own canvas over every screen that opens later (the hub after a win, popups, a tutorial's shade),
    // so the way back is always there; only the tutorial pointer draws above it.
    auto* canvas = root.AddComponent<Engine::UI::Canvas>();
    canvas->SetOverrideSorting(true);
    canvas->SetSortingLayerName("UI_1");
    canvas->SetSortingOrder(SORTING_ORDER);
    auto* group = root.AddComponent<Engine::UI::CanvasGroup>();
    // Bottom centre, clear of the game screen's rack, pile and buttons and of the hub's corner buttons: only
    // the button takes taps.
    auto* box = ViewKit::Box("ReturnToEditorButton", rt, {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 24}, {210, 84});
    Engine::UI::Button* button = ViewKit::PillButton(box, BUTTON_CAPTION, Palette::BUTTON_BLUE, 36);
    auto* view = root.AddComponent<QuickPlayEditorTransitionControlView>();
    ViewKit::OnClick(button, view, &QuickPlayEditorTransitionControlView::UIEvent_OnReturnToEditorButtonPress);
    ViewKit::AddDialogAnimation(root, *group, "ReturnToEditorButton", 0.2f, 0.12f);
    root.AddComponent<UIViewAnimator>();
    return view;
}

void QuickPlayEditorTransitionControlView::UIEvent_OnReturnToEditorButtonPress() {
    if (OnWantsReturnToLevelEditor) OnWantsReturnToLevelEditor();
}

} // namespace Velmora::UI
