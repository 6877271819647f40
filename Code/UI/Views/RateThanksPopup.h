#pragma once
#include "Code/UI/UIView.h"

namespace Velmora::UI {

// Thanks the player for rating; its one button closes it.
class RateThanksPopup : public UIView {
public:
    void UIEvent_OnCloseButtonPressed() { Close(); }
    static RateThanksPopup* BuildTemplate(Engine::SceneObject& root);

protected:
    void OnPrepareView() override;
};

} // namespace Velmora::UI
