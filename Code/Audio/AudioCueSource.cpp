/*
 * Plays one cue at a time through a voice of the current audio output. SetCue copies the cue's
 * values, Play starts the voice, and the setters change both the stored value and the voice. Fades
 * are coroutines tied to a generation number that SetCue and Play raise, so a reused player is not
 * altered by its previous sound's fade.
 */
#include "Code/Audio/AudioCueSource.h"

#include <algorithm>

#include "Code/Routine/WaitForDurationWithCallback.h"
#include "Engine/Core/SceneObject.h"

namespace Velmora::Audio {

AudioCueSource* AudioCueSource::Create() {
    return Engine::SceneObject::Create("AudioCueSource")->AddComponent<AudioCueSource>();
}

void AudioCueSource::SetCue(const AudioCue& cue) {
    ++m_Generation;
    m_Cue = &cue;
    m_Clip = cue.Clip();
    m_Volume = cue.Volume();
    m_Loop = cue.Loop();
    m_Pitch = cue.Pitch();
}

AudioCueSource* AudioCueSource::Play() {
    ++m_Generation;
    auto& out = AudioOutput::Current();
    // The previous voice is stopped first, because its id is about to be overwritten.
    if (m_AudioSource) out.Stop(m_AudioSource);
    m_AudioSource = out.Play(m_Clip, m_Volume, m_Pitch, m_Loop);
    return this;
}

void AudioCueSource::Stop() {
    if (m_AudioSource) AudioOutput::Current().Stop(m_AudioSource);
}

bool AudioCueSource::Playing() const { return m_AudioSource && AudioOutput::Current().IsPlaying(m_AudioSource); }

void AudioCueSource::SetVolume(float value) {
    // Stored even without a voice, so the next Play starts with it.
    m_Volume = value;
    if (m_AudioSource) AudioOutput::Current().SetVolume(m_AudioSource, value);
}

void AudioCueSource::SetPitch(float value) {
    m_Pitch = value;
    if (m_AudioSource) AudioOutput::Current().SetPitch(m_AudioSource, value);
}

void AudioCueSource::FadeIn(float duration) {
    // The volume drops to 0 at once, which is also where the fade starts.
    SetVolume(0.0f);
    StartCoroutine(FadeVolume(m_Cue ? m_Cue->Volume() : 1.0f, duration));
}

void AudioCueSource::FadeOut(float duration) { StartCoroutine(FadeVolume(0.0f, duration)); }

Engine::Coroutine AudioCueSource::FadeVolume(float target, float duration) {
    const std::uint64_t generation = m_Generation;
    const float start = m_Volume;
    co_await Engine::EndOfFrame{};
    if (generation != m_Generation) co_return;
    co_await WaitForDurationWithCallback(duration, [this, generation, start, target](float elapsed, float d) {
        if (generation != m_Generation) return;
        // A duration of 0 jumps straight to the target. Fading from 0 to 0.6 over 0.65 seconds
        // gives 0.3 after 0.325.
        const float t = d > 0 ? std::clamp(elapsed / d, 0.0f, 1.0f) : 1.0f;
        SetVolume(start + (target - start) * t);
    });
    if (generation != m_Generation) co_return;
    // Stopping a silent player makes it idle, so the pool can hand it out again.
    if (m_Volume <= 0.0f) Stop();
}

void AudioCueSource::OnDestroy() { Stop(); }

} // namespace Velmora::Audio
