#pragma once
#include "Code/UI/UIView.h"

namespace Velmora::UI {

// The title screen after the launch screen; its play button closes it through a fade through black.
class LandingScreenView : public UIView {
public:
    void UIEvent_OnPlayButtonPress();

    static LandingScreenView* BuildTemplate(Engine::SceneObject& root);
};

} // namespace Velmora::UI
