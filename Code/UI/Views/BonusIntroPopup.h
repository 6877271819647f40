#pragma once
#include "Code/UI/UIView.h"

namespace Velmora::UI {

// The notice that every main level is done and bonus levels follow. One button closes it. While it is
// open it asks an open hub to make room for it.
class BonusIntroPopup : public UIView {
public:
    void UIEvent_OnButtonPressed() { Close(); }

    static BonusIntroPopup* BuildTemplate(Engine::SceneObject& root);

protected:
    void OnPrepareView() override;
};

} // namespace Velmora::UI
