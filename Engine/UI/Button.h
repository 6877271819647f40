#pragma once
#include "Engine/Core/Event.h"
#include "Engine/UI/Selectable.h"

namespace Velmora::Engine::UI {

// Raises onClick for a left click or a submit key while interactable.
class Button : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    Event<> onClick;
    void OnPointerClick(PointerEventData& e) override {
        if (e.button != PointerButton::Left || !IsInteractable()) return;
        onClick.Raise();
    }
    void OnSubmit(BaseEventData&) override {
        if (IsInteractable()) onClick.Raise();
    }
};

} // namespace Velmora::Engine::UI
