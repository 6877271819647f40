#include "Code/UI/Views/EditorOnly/QuickPlayEditorTransitionControlView.h"

#include "Code/Graphics/Palette.h"
#include "Code/UI/Helpers/ViewKit.h"
#include "Code/UI/UIViewAnimator.h"
#include "Code/UI/UIViewController.h"
#include "Engine/UI/CanvasGroup.h"

namespace Velmora::UI {

namespace Palette = Graphics::Palette;

QuickPlayEditorTransitionControlView* QuickPlayEditorTransitionControlView::Create() {
    return UIViewController::CreateView<QuickPlayEditorTransitionControlView>();
}

QuickPlayEditorTransitionControlView* QuickPlayEditorTransitionControlView::BuildTemplate(Engine::SceneObject& root) {
    Engine::UI::RectTransform* rt = ViewKit::FullScreenRoot(root);
    auto* group = root.AddComponent<Engine::UI::CanvasGroup>();
    // Bottom left, clear of the game screen's rack, pile and buttons: only the button takes taps.
    auto* box = ViewKit::Box("ReturnToEditorButton", rt, {0, 0}, {0, 0}, {0, 0}, {24, 24}, {210, 84});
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
