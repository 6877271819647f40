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
// overlay, so they stay lit above the dim, while a text types itself out. When it unloads the buttons go
// back where they were.
class BoosterIntroductionView : public UIViewOf<BoosterIntroductionViewModel> {
public:
    static constexpr int CHARACTERS_PER_SECOND = 50;
    static constexpr const char* INTRODUCTION_TEXT =
        "Boosters help you from the very first card! Pick them before a level: "
        "wild cards, a tornado in your deck or a windmill that clears the way. Here are two of each.";

    Engine::Handle<Engine::UI::Label> m_IntroductionText;
    int m_IntroductionCharactersPerSecond = CHARACTERS_PER_SECOND;

    static BoosterIntroductionView* Create(const std::vector<LevelSetupViewBoosterSelectRenderer*>& buttons);
    const std::vector<Engine::Handle<LevelSetupViewBoosterSelectRenderer>>& BoosterButtons() const { return m_Buttons; }
    const std::string& IntroductionText() const { return m_Text; }

    void UIEvent_OnClosePress() { Close(); }
    static BoosterIntroductionView* BuildTemplate(Engine::SceneObject& root);

protected:
    void OnPrepareView() override;
    void OnViewLoaded(const BoosterIntroductionViewModel& model) override;
    void OnViewUnloaded() override;

private:
    Engine::Coroutine TypingRoutine();

    std::vector<Engine::Handle<LevelSetupViewBoosterSelectRenderer>> m_Buttons;
    Engine::Handle<Engine::SceneObject> m_BoosterButtonParent;
    std::string m_Text;
};

} // namespace Velmora::UI
