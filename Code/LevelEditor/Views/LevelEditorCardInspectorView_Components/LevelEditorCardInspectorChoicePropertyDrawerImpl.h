/*
 * Implements a row of buttons that edits one enumeration value. BuildChoices creates the buttons
 * and records each with its value and click listener in m_Buttons, which the other methods search
 * or walk. Data coming in passes through ValidateData and clicks through OnButton; both move
 * m_ButtonCurrent and the highlight together. OnDisable detaches the listeners and empties the
 * list.
 */
#pragma once
#include "Code/LevelEditor/Views/LevelEditorCardInspectorView_Components/LevelEditorCardInspectorChoicePropertyDrawer.h"
#include "Code/LevelEditor/Views/LevelEditorViewKit.h"

namespace Velmora::LevelEditor {

template <class T, CardFieldType Type>
template <class Drawer>
Drawer* LevelEditorCardInspectorChoicePropertyDrawer<T, Type>::BuildChoices(Engine::UI::RectTransform& parent, const char* rowName,
                                                                            std::span<const Face> faces) {
    auto* row = EditorKit::Box(rowName, &parent, {0, 1}, {1, 1}, {0.5f, 1}, {}, {0, ROW_HEIGHT});
    auto* drawer = row->Owner().template AddComponent<Drawer>();
    drawer->BuildRow(*row);
    // The listeners hold a handle to the drawer and test it on each click, so they do nothing once
    // it yields null.
    Engine::Handle<LevelEditorCardInspectorChoicePropertyDrawer> self(drawer);
    const int count = static_cast<int>(faces.size());
    // Each button gets an equal share of the width. With four faces share is 0.25 and button 2
    // spans 0.5 to 0.75.
    const float share = 1.0f / count;
    for (int i = 0; i < count; ++i) {
        const Face& face = faces[i];
        auto* box = EditorKit::Box(face.Name, drawer->ControlArea(), {share * i, 0}, {share * (i + 1), 1}, {0.5f, 0.5f}, {}, {-8, 0});
        auto* background = EditorKit::Panel(box, drawer->m_ButtonColorDefault, 8, false);
        auto* button = box->Owner().template AddComponent<Engine::UI::Button>();
        button->SetTargetGraphic(background);
        EditorKit::Text(EditorKit::Stretch("Caption", box), face.Caption, 26, face.Ink, Engine::UI::TextAnchor::MiddleCenter, true);
        const T value = face.Value;
        const auto id = button->onClick.Add([self, value] {
            if (auto* d = self.Get()) d->OnButton(value);
        });
        // The listener id is kept because OnDisable needs it to remove exactly this listener.
        drawer->m_Buttons.push_back({value, Engine::Handle<Engine::UI::Button>(button), id});
    }
    return drawer;
}

// A button's handle may already yield null here, hence the test. Once the list is empty, ButtonFor
// finds nothing.
template <class T, CardFieldType Type>
void LevelEditorCardInspectorChoicePropertyDrawer<T, Type>::OnDisable() {
    for (auto& choice : m_Buttons)
        if (auto* button = choice.Button.Get()) button->onClick.Remove(choice.Listener);
    m_Buttons.clear();
}

// Gives null when no face carries the value, or when the button's handle yields null.
template <class T, CardFieldType Type>
Engine::UI::Button* LevelEditorCardInspectorChoicePropertyDrawer<T, Type>::ButtonFor(T value) const {
    for (const auto& choice : m_Buttons)
        if (choice.Value == value) return choice.Button.Get();
    return nullptr;
}

// Accepts null so callers can pass m_ButtonCurrent without a check. A target graphic that is not
// an Image is left unpainted.
template <class T, CardFieldType Type>
void LevelEditorCardInspectorChoicePropertyDrawer<T, Type>::Paint(Engine::UI::Button* button, Engine::Color color) {
    if (!button) return;
    if (auto* image = dynamic_cast<Engine::UI::Image*>(button->TargetGraphic())) image->SetColor(color);
}

template <class T, CardFieldType Type>
bool LevelEditorCardInspectorChoicePropertyDrawer<T, Type>::ValidateData(const CardFieldValue& data) {
    const auto* value = std::get_if<T>(&data);
    if (!value) return false;
    // Resetting every button first leaves at most one highlighted. A value without a button leaves
    // none highlighted and no current button.
    for (const auto& choice : m_Buttons) Paint(choice.Button.Get(), m_ButtonColorDefault);
    m_ButtonCurrent.Reset(ButtonFor(*value));
    Paint(m_ButtonCurrent.Get(), m_ButtonColorSelected);
    return true;
}

template <class T, CardFieldType Type>
void LevelEditorCardInspectorChoicePropertyDrawer<T, Type>::OnButton(T value) {
    Engine::UI::Button* clicked = ButtonFor(value);
    // A click on the current button would write the same value again and raise change
    // notifications for nothing.
    if (!clicked || clicked == m_ButtonCurrent.Get()) return;
    // Applied before repainting, so if Apply throws the highlight stays on the old value.
    Apply(value);
    // The old button is reset before the new one is painted. A refresh during Apply may already
    // have made clicked the current button, and the last Paint then restores its highlight.
    Paint(m_ButtonCurrent.Get(), m_ButtonColorDefault);
    m_ButtonCurrent.Reset(clicked);
    Paint(clicked, m_ButtonColorSelected);
}

} // namespace Velmora::LevelEditor
