#pragma once
#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/UI/EventHandlers.h"

namespace Velmora::UI::Elements {

// The tap target beside a reward: a click toggles its preview open or closed.
class PreviewPopupTrigger : public Engine::Component, public Engine::UI::IPointerClickHandler {
public:
    Engine::Event<> OnWantsPopup, OnWantsExit;

    bool PreviewInvoked() const { return m_PreviewInvoked; }
    // Raises OnWantsExit when an open preview is closed, OnWantsPopup when a closed one opens; setting the
    // same value again raises nothing.
    void SetPreviewInvoked(bool value);
    void OnPointerClick(Engine::UI::PointerEventData& e) override;

private:
    bool m_PreviewInvoked = false;
};

} // namespace Velmora::UI::Elements
