#pragma once
#include "Code/UI/UIView.h"

namespace Velmora::UI {

// Shown when a task costs more tokens than the player has: tokens come from winning levels, and its play
// button leads straight to the next one.
class RestorationExplanationView : public UIViewOf<int> {
public:
    bool m_LaunchLevelSetup = false;

    static RestorationExplanationView* Create();
    void UIEvent_OnPlayButtonPressed();
    void UIEvent_OnClosePressed() { Close(); }
    void OnViewUnloaded() override;

    static RestorationExplanationView* BuildTemplate(Engine::SceneObject& root);

protected:
    void OnPrepareView() override;
    void OnViewLoaded(const int&) override {}
};

} // namespace Velmora::UI
