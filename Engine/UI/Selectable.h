#pragma once
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Engine/UI/EventHandlers.h"
#include "Engine/UI/Graphic.h"

namespace Velmora::Engine::UI {

// Colour tints of a control's target graphic by state.
struct ColorBlock {
    Color normal = Color::White();
    Color highlighted = Color{0.96f, 0.96f, 0.96f, 1};
    Color pressed = Color{0.78f, 0.78f, 0.78f, 1};
    Color selected = Color{0.96f, 0.96f, 0.96f, 1};
    Color disabled = Color{0.78f, 0.78f, 0.78f, 0.5f};
};

// Base of the interactive controls: interactable flag (cut off by canvas groups above), pointer states,
// selection, and the tint of the target graphic by state.
class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler,
                   public IMoveHandler {
public:
    enum class State { Normal, Highlighted, Pressed, Selected, Disabled };

    bool Interactable() const { return m_interactable; }
    void SetInteractable(bool v) { m_interactable = v; ApplyState(); }
    // Interactable and allowed by every canvas group above.
    bool IsInteractable() const;
    Graphic* TargetGraphic() const { return m_target.Get(); }
    void SetTargetGraphic(Graphic* g) { m_target = g; ApplyState(); }
    ColorBlock colors;
    State CurrentState() const;
    bool IsPressed() const { return m_pressed && m_inside; }

    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnPointerEnter(PointerEventData& e) override;
    void OnPointerExit(PointerEventData& e) override;
    void OnSelect(BaseEventData& e) override;
    void OnDeselect(BaseEventData& e) override;
    // Selects the nearest interactable control in the move's direction.
    void OnMove(AxisEventData& e) override;
    Selectable* FindSelectable(Vector2 direction);
    // Every enabled control.
    static const std::vector<Selectable*>& All();

protected:
    void OnCreate() override;
    void OnLateUpdate() override { ApplyState(); }
    void OnEnable() override;
    void OnDisable() override;
    void ApplyState();

private:
    bool m_interactable = true;
    Handle<Graphic> m_target;
    bool m_pressed = false, m_inside = false, m_selected = false;
};

} // namespace Velmora::Engine::UI
