#pragma once
#include <functional>

#include "Code/UI/UIView.h"

namespace Velmora::UI {

// The small control that stays over a quick-played level (and the screens that follow it in the game
// scene) and offers the way back to the level editor. It takes taps only on its own button.
class QuickPlayEditorTransitionControlView : public UIView {
public:
    static constexpr const char* BUTTON_CAPTION = "Editor";
    // Above the lightbox (200), below the tutorial pointer (220).
    static constexpr int SORTING_ORDER = 210;

    std::function<void()> OnWantsReturnToLevelEditor;

    static QuickPlayEditorTransitionControlView* Create();
    static QuickPlayEditorTransitionControlView* BuildTemplate(Engine::SceneObject& root);

    void UIEvent_OnReturnToEditorButtonPress();
};

} // namespace Velmora::UI
