#pragma once
#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Core/Object.h"
#include "Engine/UI/Selectable.h"

namespace Velmora::Engine::UI {

class Label;
class RectTransform;
class UiSprite;

// A button that shows its chosen option and, when clicked, opens the list of options below it (drawn
// above everything else of its canvas); choosing one sets the value and closes the list.
class Dropdown : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    struct ListStyle {
        float itemHeight = 44;
        float fontSize = 22;
        Color background = Color::RGBA8(30, 34, 40);
        Color item = Color::RGBA8(52, 58, 68);
        Color itemSelected = Color::RGBA8(70, 130, 96);
        Color text = Color::White();
        std::shared_ptr<UiSprite> sprite;
    };
    ListStyle listStyle;

    Event<int> onValueChanged;

    const std::vector<std::string>& Options() const { return m_options; }
    void ClearOptions();
    void AddOptions(const std::vector<std::string>& options);
    int Value() const { return m_value; }
    // Clamped to the options; raises onValueChanged when the value changes.
    void SetValue(int value) { Set(value, true); }
    void SetValueWithoutNotify(int value) { Set(value, false); }
    const std::string& CaptionText() const;
    void SetCaption(Label* label);

    bool IsExpanded() const { return m_list.Get() != nullptr; }
    void Show();
    void Hide();
    // The list's entry for an option while the list is open (tests and scripts click it).
    SceneObject* ListItem(int option) const;

    void OnPointerClick(PointerEventData& e) override;
    void OnSubmit(BaseEventData& e) override;

protected:
    void OnUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Set(int value, bool notify);
    void RefreshCaption();

    std::vector<std::string> m_options;
    int m_value = 0;
    Handle<Label> m_caption;
    Handle<SceneObject> m_list;
    std::vector<Handle<SceneObject>> m_items;
};

} // namespace Velmora::Engine::UI
