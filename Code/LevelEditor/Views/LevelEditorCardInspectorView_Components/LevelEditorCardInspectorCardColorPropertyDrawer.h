#pragma once
#include <vector>

#include "Code/LevelEditor/Views/LevelEditorCardInspectorView_Components/LevelEditorCardInspectorViewPropertyDrawer.h"
#include "Engine/Core/Event.h"
#include "Engine/Math/Color.h"

namespace Velmora::Engine::UI {
class Button;
}

namespace Velmora::LevelEditor {

// A SuitColor as a row of buttons, the current one painted in the selected colour. A click on a button that is
// not current applies its value.
class LevelEditorCardInspectorCardColorPropertyDrawer : public LevelEditorCardInspectorViewPropertyDrawer {
public:
    static LevelEditorCardInspectorCardColorPropertyDrawer* Build(Engine::UI::RectTransform& parent);
    CardFieldType PropertyType() const override { return CardFieldType::SuitColor; }
    bool ValidateData(const CardFieldValue& data) override;
    Engine::UI::Button* ButtonFor(Game::SuitColor value) const;
    Engine::UI::Button* ButtonCurrent() const { return m_ButtonCurrent.Get(); }

    Engine::Color m_ButtonColorDefault{1, 1, 1, 1};
    Engine::Color m_ButtonColorSelected{0, 1, 0, 1};

protected:
    void OnDisable() override;

private:
    struct Choice {
        Game::SuitColor Value;
        Engine::Handle<Engine::UI::Button> Button;
        Engine::Event<>::Id Listener = 0;
    };
    void OnButton(Game::SuitColor value);
    void Paint(Engine::UI::Button* button, Engine::Color color);
    std::vector<Choice> m_Buttons;
    Engine::Handle<Engine::UI::Button> m_ButtonCurrent;
};

} // namespace Velmora::LevelEditor
