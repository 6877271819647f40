#pragma once
#include "Code/UI/Views/LevelSetupView.h"

namespace Velmora::UI {

// The level set-up offered right after a lost level (the quick retry): the same header, look, rewards and
// booster selectors, on its own template. Its booster information does not block the selectors, and Play
// looks at the lives before the shared Play runs.
class LevelRetrySetupView : public LevelSetupView {
public:
    void UIEvent_OnPlay() override;
    static LevelRetrySetupView* BuildTemplate(Engine::SceneObject& root);

protected:
    void OnViewLoaded(const LevelSetupViewModel& model) override;
    void OpenBoosterInfo() override;
    void CloseBoosterInfo() override;
    std::vector<Engine::Component*> ViewSpaceOverrideCandidates() override;
};

} // namespace Velmora::UI
