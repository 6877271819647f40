#pragma once
#include <span>
#include <vector>

#include "Code/LevelEditor/Views/LevelEditorCardInspectorView_Components/LevelEditorCardInspectorViewPropertyDrawer.h"
#include "Engine/Core/Event.h"
#include "Engine/Math/Color.h"

namespace Velmora::Engine::UI {
class Button;
}

namespace Velmora::LevelEditor {

// A field of a small enumeration as a row of buttons, the current one painted in the selected colour. A click
// on a button that is not current applies its value. The members are defined in
// LevelEditorCardInspectorChoicePropertyDrawerImpl.h, which each drawer's source includes.
template <class T, CardFieldType Type>
class LevelEditorCardInspectorChoicePropertyDrawer : public LevelEditorCardInspectorViewPropertyDrawer {
public:
    // One button: the value it applies, its object name, its caption and the caption's ink.
    struct Face {
        T Value;
        const char* Name;
        const char* Caption;
        Engine::Color Ink;
    };

    CardFieldType PropertyType() const override { return Type; }
    bool ValidateData(const CardFieldValue& data) override;
    Engine::UI::Button* ButtonFor(T value) const;
    Engine::UI::Button* ButtonCurrent() const { return m_ButtonCurrent.Get(); }

    Engine::Color m_ButtonColorDefault{1, 1, 1, 1};
    Engine::Color m_ButtonColorSelected{0, 1, 0, 1};

protected:
    // Builds the row named rowName under parent, with one button per face, on a new Drawer component.
    template <class Drawer>
    static Drawer* BuildChoices(Engine::UI::RectTransform& parent, const char* rowName, std::span<const Face> faces);
    void OnDisable() override;

private:
    struct Choice {
        T Value;
        Engine::Handle<Engine::UI::Button> Button;
        Engine::Event<>::Id Listener = 0;
    };
    void OnButton(T value);
    void Paint(Engine::UI::Button* button, Engine::Color color);
    std::vector<Choice> m_Buttons;
    Engine::Handle<Engine::UI::Button> m_ButtonCurrent;
};

} // namespace Velmora::LevelEditor
