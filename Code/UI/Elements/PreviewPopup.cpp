/*
 * Connects a popup to its trigger's open and close requests. The handlers call virtual methods, so
 * a derived popup's overrides run, while the base versions just log.
 */
#include "Code/UI/Elements/PreviewPopup.h"

#include "Engine/Log/Log.h"

namespace Velmora::UI::Elements {

void PreviewPopup::SetTrigger(PreviewPopupTrigger* trigger) {
    m_Trigger = Engine::Handle<PreviewPopupTrigger>(trigger);
    if (!trigger) return;
    trigger->OnWantsPopup.AddKeyed(this, [this] { EnablePreviewPopup(); });
    trigger->OnWantsExit.AddKeyed(this, [this] { DisablePreviewPopup(); });
}

void PreviewPopup::EnablePreviewPopup() { Engine::Log::Info("EnablePreviewPopup"); }
void PreviewPopup::DisablePreviewPopup() { Engine::Log::Info("DisablePreviewPopup"); }

} // namespace Velmora::UI::Elements
