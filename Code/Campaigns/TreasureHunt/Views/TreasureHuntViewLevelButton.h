#pragma once
#include <memory>

#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Object.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"

namespace Velmora::Engine {
class Animator;
}

namespace Velmora::UI {

// One level's stone on the treasure-hunt map. Available: it takes taps, its stone is lit and its number
// fully opaque (half transparent when not). Completed: its tick shows and taps do nothing.
class TreasureHuntViewLevelButton : public Engine::Component {
public:
    using TreasureHuntLevelButtonEvent = Engine::Event<TreasureHuntViewLevelButton&>;

    static constexpr const char* NO_BUTTON_ERROR = " is required to have a Button component attached but none was found .. please resolve";
    static constexpr const char* NO_ANIMATOR_ERROR = " is required to have an Animator component attached but none was found .. please resolve";

    // Set by the map's template.
    int m_Level = 0;
    Engine::Handle<Engine::UI::Label> m_LevelLabel;
    Engine::Handle<Engine::UI::Image> m_LevelCompletedIndicator;
    Engine::Handle<Engine::UI::Image> m_Stone;
    std::shared_ptr<Engine::UI::UiSprite> m_LitStone, m_DarkStone;

    TreasureHuntLevelButtonEvent OnButtonClicked;

    int Level() const { return m_Level; }
    bool Available() const { return m_Available; }
    void SetAvailable(bool available);
    bool Completed() const { return m_Completed; }
    void SetCompleted(bool completed);
    Engine::UI::Button* LevelButton() const { return m_Button.Get(); }

protected:
    void OnCreate() override;

private:
    void OnClick();

    Engine::Handle<Engine::UI::Button> m_Button;
    Engine::Handle<Engine::Animator> m_ButtonAnimator;
    bool m_Completed = false;
    bool m_Available = false;
};

} // namespace Velmora::UI
