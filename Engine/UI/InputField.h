#pragma once
#include <string>

#include "Engine/Core/Event.h"
#include "Engine/Core/Object.h"
#include "Engine/UI/ITextEntry.h"
#include "Engine/UI/Selectable.h"

namespace Velmora::Engine::UI {

class Label;

// A one-line text field. Selecting it (a press on it) starts editing: typed text is appended, Backspace
// takes the last character away, Return or Escape ends the edit (the field lets the selection go a frame
// later), and so does a press anywhere else.
// While it has the selection it claims the frame's keys, so arrows and submit keys stay in the field.
class InputField : public Selectable, public ITextEntry, public IUpdateSelectedHandler, public ISubmitHandler {
public:
    enum class ContentType { Standard, IntegerNumber, DecimalNumber };

    // Raised whenever the text changes (typing or SetText).
    Event<const std::string&> onValueChanged;
    // Raised once when an edit ends, with the text as it stands.
    Event<const std::string&> onEndEdit;

    const std::string& Text() const { return m_text; }
    void SetText(const std::string& text) { Set(text, true); }
    void SetTextWithoutNotify(const std::string& text) { Set(text, false); }
    void SetTextComponent(Label* label);
    void SetPlaceholder(Label* label);
    Label* TextComponent() const { return m_textComponent.Get(); }
    // Typed characters that the content type does not take are dropped (digits, sign, point).
    void SetContentType(ContentType type) { m_contentType = type; }
    void SetCharacterLimit(int limit) { m_limit = limit; }
    bool IsFocused() const { return m_focused; }

    // Starts and ends an edit from code, as a press on the field and a press elsewhere would.
    void ActivateInputField();
    void DeactivateInputField();

    void OnSelect(BaseEventData& e) override;
    void OnDeselect(BaseEventData& e) override;
    void OnUpdateSelected(BaseEventData& e) override;
    void OnSubmit(BaseEventData& e) override;
    void OnMove(AxisEventData& e) override;

protected:
    void OnDisable() override;

private:
    void Set(const std::string& text, bool notify);
    bool Accepts(char c) const;
    void Show();
    void EndEdit();

    std::string m_text;
    Handle<Label> m_textComponent;
    Handle<Label> m_placeholder;
    ContentType m_contentType = ContentType::Standard;
    int m_limit = 0;
    bool m_focused = false;
    bool m_releasePending = false;
};

} // namespace Velmora::Engine::UI
