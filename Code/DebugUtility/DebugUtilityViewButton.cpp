/*
 * Moves the caption to and from a label held by handle, which may be empty, and runs the stored
 * action so that a std::exception it throws ends in the log.
 */
#include "Code/DebugUtility/DebugUtilityViewButton.h"

#include <exception>

#include "Engine/Log/Log.h"
#include "Engine/UI/Label.h"

namespace Velmora::DebugUtility {

std::string DebugUtilityViewButton::Title() const {
    auto* label = m_LabelTitle.Get();
    // The empty string lets Invoke build its log line even without a label.
    return label ? label->Text() : std::string();
}

void DebugUtilityViewButton::SetTitle(const std::string& title) {
    if (auto* label = m_LabelTitle.Get()) label->SetText(title);
}

void DebugUtilityViewButton::Invoke() {
    if (!DebugAction) return;
    try {
        DebugAction();
    } catch (const std::exception& e) {
        Engine::Log::Error("[DebugUtility] '" + Title() + "' failed: " + e.what());
    }
}

} // namespace Velmora::DebugUtility
