/*
 * Hands sound effects to AudioHandler; the Invoke without a parameter ignores both the result and
 * the source.
 */
#include "Code/Audio/SFXCue.h"

#include "Code/Audio/AudioHandler.h"

namespace Velmora::Audio {

bool SFXCue::Invoke(AudioCueSource*& source) { return AudioHandler::BeginSFXPlayback(*this, source); }

void SFXCue::Invoke() {
    AudioCueSource* source = nullptr;
    AudioHandler::BeginSFXPlayback(*this, source);
}

} // namespace Velmora::Audio
