/*
 * Plays one of two clips depending on the toggle state. The choice is stored in the cue through
 * SetClip before AudioHandler receives it; the inherited Invoke forms throw std::logic_error, so
 * callers must pass the bool.
 */
#include "Code/Audio/SFXCueUIButtonToggle.h"

#include <stdexcept>

#include "Code/Audio/AudioHandler.h"

namespace Velmora::Audio {
namespace {
constexpr const char* NOT_SUPPORTED = "SFXCueUIButtonToggle expects 'Invoke(bool toggle)' to be used as method of invokation";
}

bool SFXCueUIButtonToggle::Invoke(AudioCueSource*&) { throw std::logic_error(NOT_SUPPORTED); }
void SFXCueUIButtonToggle::Invoke() { throw std::logic_error(NOT_SUPPORTED); }

void SFXCueUIButtonToggle::Invoke(bool toggle) {
    SetClip(toggle ? m_ClipToggleOn : m_ClipToggleOff);
    AudioCueSource* source = nullptr;
    AudioHandler::BeginSFXPlayback(*this, source);
}

} // namespace Velmora::Audio
