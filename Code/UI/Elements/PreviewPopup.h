#pragma once
#include "Code/UI/Elements/PreviewPopupTrigger.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"

namespace Velmora::UI::Elements {

// Anything that opens and closes with a preview trigger.
class PreviewPopup : public Engine::Component {
public:
    PreviewPopupTrigger* Trigger() const { return m_Trigger.Get(); }
    // Routes the new trigger's requests to this popup (tied to the popup's life).
    void SetTrigger(PreviewPopupTrigger* trigger);

    virtual void EnablePreviewPopup();
    virtual void DisablePreviewPopup();

protected:
    Engine::Handle<PreviewPopupTrigger> m_Trigger;
};

} // namespace Velmora::UI::Elements
