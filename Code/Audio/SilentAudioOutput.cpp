/*
 * Simulates playback without sound by recording each voice with its start time and working out
 * from the unscaled clock whether it would still be heard. Stopped and finished voices stay in the
 * map, so Find still answers for them and PlayCount includes them.
 */
#include "Code/Audio/SilentAudioOutput.h"

#include "Engine/Time/Time.h"

namespace Velmora::Audio {

IAudioOutput::VoiceId SilentAudioOutput::Play(const AudioClipId& clip, float volume, float pitch, bool loop) {
    if (clip.empty()) return 0;
    // The increment comes first, so ids start at 1 and 0 stays free for no voice.
    m_Voices[++m_Next] = Voice{clip, volume, pitch, loop, false, Engine::Time::UnscaledTime()};
    return m_Next;
}

void SilentAudioOutput::Stop(VoiceId voice) {
    if (auto it = m_Voices.find(voice); it != m_Voices.end()) it->second.stopped = true;
}

void SilentAudioOutput::SetVolume(VoiceId voice, float volume) {
    if (auto it = m_Voices.find(voice); it != m_Voices.end()) it->second.volume = volume;
}

void SilentAudioOutput::SetPitch(VoiceId voice, float pitch) {
    if (auto it = m_Voices.find(voice); it != m_Voices.end()) it->second.pitch = pitch;
}

bool SilentAudioOutput::IsPlaying(VoiceId voice) const {
    const Voice* v = Find(voice);
    if (!v || v->stopped) return false;
    if (v->loop) return true;
    // The floor lets a one-shot end even at zero or negative pitch: a 1 second clip then lasts 100
    // seconds, against 0.5 at pitch 2.
    const double pitch = v->pitch > 0.01f ? v->pitch : 0.01;
    return (Engine::Time::UnscaledTime() - v->start) * pitch < ClipLength(v->clip);
}

float SilentAudioOutput::ClipLength(const AudioClipId& clip) const {
    if (clip.empty()) return 0;
    auto it = m_Lengths.find(clip);
    return it == m_Lengths.end() ? DEFAULT_CLIP_LENGTH : it->second;
}

const SilentAudioOutput::Voice* SilentAudioOutput::Find(VoiceId voice) const {
    auto it = m_Voices.find(voice);
    return it == m_Voices.end() ? nullptr : &it->second;
}

} // namespace Velmora::Audio
