#include "Engine/UI/InputField.h"

#include <cctype>

#include "Engine/Backend/Input.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/Label.h"

namespace Velmora::Engine::UI {

namespace {
// Drops the last UTF-8 character (its lead byte and continuation bytes).
void PopCharacter(std::string& text) {
    while (!text.empty()) {
        const unsigned char c = static_cast<unsigned char>(text.back());
        text.pop_back();
        if ((c & 0xC0) != 0x80) break;
    }
}

int CharacterCount(const std::string& text) {
    int n = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}
} // namespace

void InputField::SetTextComponent(Label* label) {
    m_textComponent.Reset(label);
    Show();
}

void InputField::SetPlaceholder(Label* label) {
    m_placeholder.Reset(label);
    Show();
}

void InputField::Set(const std::string& text, bool notify) {
    if (text == m_text) {
        Show();
        return;
    }
    m_text = text;
    Show();
    if (notify) onValueChanged.Raise(m_text);
}

bool InputField::Accepts(char c) const {
    const unsigned char u = static_cast<unsigned char>(c);
    if (u < 0x20 && u != 0) return false;
    switch (m_contentType) {
    case ContentType::Standard: return true;
    case ContentType::IntegerNumber: return std::isdigit(u) || c == '-';
    case ContentType::DecimalNumber: return std::isdigit(u) || c == '-' || c == '.';
    }
    return true;
}

void InputField::Show() {
    if (Label* label = m_textComponent.Get()) label->SetText(m_focused ? m_text + "|" : m_text);
    if (Label* placeholder = m_placeholder.Get()) placeholder->Owner().SetActive(m_text.empty() && !m_focused);
}

void InputField::ActivateInputField() {
    if (!IsInteractable()) return;
    m_releasePending = false;
    if (auto* es = EventSystem::Current()) es->SetSelectedGameObject(&Owner());
    if (!m_focused) {
        m_focused = true;
        Show();
    }
}

void InputField::DeactivateInputField() {
    if (auto* es = EventSystem::Current())
        if (es->SelectedObject() == &Owner()) {
            es->SetSelectedGameObject(nullptr); // ends the edit through OnDeselect
            return;
        }
    EndEdit();
}

void InputField::EndEdit() {
    if (!m_focused) return;
    m_focused = false;
    Show();
    onEndEdit.Raise(m_text);
}

void InputField::OnSelect(BaseEventData& e) {
    Selectable::OnSelect(e);
    m_releasePending = false;
    if (!IsInteractable() || m_focused) return;
    m_focused = true;
    Show();
}

void InputField::OnDeselect(BaseEventData& e) {
    Selectable::OnDeselect(e);
    m_releasePending = false;
    EndEdit();
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    m_focused = false;
    m_releasePending = false;
}

void InputField::OnUpdateSelected(BaseEventData& e) {
    if (m_releasePending) {
        // The key that ended the edit has had its frame; the selection goes now.
        m_releasePending = false;
        if (auto* es = EventSystem::Current())
            if (es->SelectedObject() == &Owner()) es->SetSelectedGameObject(nullptr);
        return;
    }
    if (!m_focused) return;
    e.used = true; // the frame's keys belong to the field
    if (Input::KeyDown("Return") || Input::KeyDown("Escape") || Input::KeyDown("Keypad Enter")) {
        // The field keeps the selection to the end of this frame, so the key that ends the edit is not
        // also taken as a shortcut by whatever listens to the keyboard beside the UI.
        EndEdit();
        m_releasePending = true;
        return;
    }
    std::string text = m_text;
    if (Input::KeyDown("Backspace")) PopCharacter(text);
    for (char c : Input::TextThisFrame()) {
        if (!Accepts(c)) continue;
        if (m_limit > 0 && CharacterCount(text) >= m_limit && (static_cast<unsigned char>(c) & 0xC0) != 0x80) continue;
        text.push_back(c);
    }
    Set(text, true);
}

void InputField::OnSubmit(BaseEventData& e) { e.used = true; }

void InputField::OnMove(AxisEventData& e) {
    if (!m_focused) Selectable::OnMove(e);
}

} // namespace Velmora::Engine::UI
