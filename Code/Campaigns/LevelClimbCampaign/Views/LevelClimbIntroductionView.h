#pragma once
#include "Code/UI/UIView.h"
#include "Engine/Core/Event.h"

namespace Velmora::UI {

// Introduces the level climb once, when it has just started: what it is, the chests on the way, and a
// Play button that goes straight to the next level (OnWantsContinue, then the view closes).
class LevelClimbIntroductionView : public UIView {
public:
    Engine::Event<> OnWantsContinue;

    static LevelClimbIntroductionView* BuildTemplate(Engine::SceneObject& root);
    void UIEvent_OnContinuePressed();
    void UIEvent_OnClosePressed() { Close(); }

protected:
    void OnPrepareView() override;
};

} // namespace Velmora::UI
