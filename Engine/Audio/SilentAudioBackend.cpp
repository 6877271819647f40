/*
 * Keeps one record per voice number: Start writes it whole, Stop and SetVolume then edit it.
 */
#include "Engine/Audio/SilentAudioBackend.h"

namespace Velmora::Engine {

void SilentAudioBackend::Start(int voice, const std::shared_ptr<const AudioClip>& clip, float pitch, bool loop, float volume) {
    m_Voices[voice] = Voice{clip, pitch, volume, loop, true};
    ++m_Starts;
}

void SilentAudioBackend::Stop(int voice) {
    // Uses find, not operator[], so stopping an unknown voice adds no entry.
    if (auto it = m_Voices.find(voice); it != m_Voices.end()) it->second.playing = false;
}

void SilentAudioBackend::SetVolume(int voice, float volume) {
    if (auto it = m_Voices.find(voice); it != m_Voices.end()) it->second.volume = volume;
}

} // namespace Velmora::Engine
