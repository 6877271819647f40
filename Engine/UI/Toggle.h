#pragma once
#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/UI/Selectable.h"
#include "Engine/UI/ToggleGroup.h"

namespace Velmora::Engine::UI {


// An on/off control; the check graphic is shown while on.
class Toggle : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    Event<bool> onValueChanged;

    bool IsOn() const { return m_isOn; }
    void SetIsOn(bool on) { Set(on, true); }
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }
    Graphic* CheckGraphic() const { return m_graphic.Get(); }
    void SetCheckGraphic(Graphic* g) {
        m_graphic = g;
        UpdateGraphic();
    }
    ToggleGroup* Group() const { return m_group.Get(); }
    void SetGroup(ToggleGroup* group);

    void OnPointerClick(PointerEventData& e) override {
        if (e.button == PointerButton::Left && IsInteractable()) SetIsOn(!m_isOn);
    }
    void OnSubmit(BaseEventData&) override {
        if (IsInteractable()) SetIsOn(!m_isOn);
    }

protected:
    void OnDestroy() override;

private:
    friend class ToggleGroup;
    void Set(bool on, bool notify);
    void UpdateGraphic() {
        if (auto* g = m_graphic.Get()) g->SetEnabled(m_isOn);
    }
    bool m_isOn = false;
    Handle<Graphic> m_graphic;
    Handle<ToggleGroup> m_group;
};

} // namespace Velmora::Engine::UI
