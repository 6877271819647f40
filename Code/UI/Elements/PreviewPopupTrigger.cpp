/*
 * Keeps one open or closed flag that clicks flip, and raises an event when its value changes.
 */
#include "Code/UI/Elements/PreviewPopupTrigger.h"

namespace Velmora::UI::Elements {

void PreviewPopupTrigger::SetPreviewInvoked(bool value) {
    const bool was = m_PreviewInvoked;
    // Stored before either event is raised, so a handler that reads PreviewInvoked sees the new
    // state.
    m_PreviewInvoked = value;
    if (was && !value) OnWantsExit.Raise();
    if (value && !was) OnWantsPopup.Raise();
}

void PreviewPopupTrigger::OnPointerClick(Engine::UI::PointerEventData&) { SetPreviewInvoked(!m_PreviewInvoked); }

} // namespace Velmora::UI::Elements
