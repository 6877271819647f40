#pragma once
#include <string>
#include <vector>

#include "Code/UI/UIView.h"
#include "Code/UI/Views/LevelSetupView_Components/LevelSetupViewBoosterSelectRenderer.h"
#include "Engine/UI/Label.h"

namespace Velmora::UI {

struct BoosterIntroductionViewModel {
    std::vector<LevelSetupViewBoosterSelectRenderer*> BoosterButtons;
};

// The one-time introduction of the boosters: the set-up's three booster buttons are lifted onto this
// overlay, so they stay lit above the dim, while its animator types the text out. When it unloads the
// buttons go back where they were.
class BoosterIntroductionView : public UIViewOf<BoosterIntroductionViewModel> {
public:
    static constexpr const char* INTRODUCTION_TEXT =
        "Boosters help you from the very first card! Pick them before a level: "
        "wild cards, a tornado in your deck or a windmill that clears the way. Here are two of each.";

    Engine::Handle<Engine::UI::Label> m_IntroductionText;

    static BoosterIntroductionView* Create(const std::vector<LevelSetupViewBoosterSelectRenderer*>& buttons);
    const std::vector<Engine::Handle<LevelSetupViewBoosterSelectRenderer>>& BoosterButtons() const { return m_Buttons; }

    void UIEvent_OnClosePress() { Close(); }
    static BoosterIntroductionView* BuildTemplate(Engine::SceneObject& root);

protected:
    void OnViewLoaded(const BoosterIntroductionViewModel& model) override;
    void OnViewUnloaded() override;

private:
    std::vector<Engine::Handle<LevelSetupViewBoosterSelectRenderer>> m_Buttons;
    Engine::Handle<Engine::SceneObject> m_BoosterButtonParent;
};

} // namespace Velmora::UI
