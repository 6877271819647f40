#pragma once
#include "Code/UI/UIView.h"

namespace Velmora::UI {

// How the helping hand works, opened from its hub button and from its widget on the level set-up: the
// three tiers and what a loss does. Nothing on it changes.
class HelpingHandInformationView : public UIView {
public:
    static HelpingHandInformationView* BuildTemplate(Engine::SceneObject& root);
    void UIEvent_OnClosePressed() { Close(); }
};

} // namespace Velmora::UI
