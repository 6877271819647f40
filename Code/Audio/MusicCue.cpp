/*
 * Hands music cues to AudioHandler; the Invoke without a parameter ignores both the result and the
 * source.
 */
#include "Code/Audio/MusicCue.h"

#include "Code/Audio/AudioHandler.h"

namespace Velmora::Audio {

bool MusicCue::Invoke(AudioCueSource*& source) { return AudioHandler::BeginMusicPlayack(*this, source); }

void MusicCue::Invoke() {
    AudioCueSource* source = nullptr;
    AudioHandler::BeginMusicPlayack(*this, source);
}

} // namespace Velmora::Audio
