#pragma once
#include <memory>

#include "Engine/Audio/AudioClip.h"

namespace Velmora::Engine {

class IAudioBackend;

// One player of the audio system's pool: a clip with volume, pitch and loop, its own play clock and an
// optional volume fade. Sources are made by AudioSystem (which owns them for its whole life) and
// advanced by AudioSystem::Update; their timing is exact on every backend.
class AudioSource {
public:
    AudioSource(IAudioBackend& backend, int voice) : m_Backend(&backend), m_Voice(voice) {}

    int Voice() const { return m_Voice; }

    const std::shared_ptr<const AudioClip>& Clip() const { return m_Clip; }
    void SetClip(std::shared_ptr<const AudioClip> clip) { m_Clip = std::move(clip); }
    float Volume() const { return m_Volume; }
    void SetVolume(float volume);
    // Playback rate (2 = twice as fast, an octave up). Takes effect at the next Play.
    float Pitch() const { return m_Pitch; }
    void SetPitch(float pitch) { m_Pitch = pitch > 0.01f ? pitch : 0.01f; }
    bool Loop() const { return m_Loop; }
    void SetLoop(bool loop) { m_Loop = loop; }

    // Plays the clip from its start (restarting when already playing). Without a clip nothing plays.
    void Play();
    // Stops at once and cancels any fade.
    void Stop();
    bool IsPlaying() const { return m_Playing; }
    // Position in the clip in seconds (wraps for a loop).
    float Time() const { return m_Time; }
    // The clip's length in seconds (0 without a clip).
    float Length() const { return m_Clip ? m_Clip->Length() : 0.0f; }
    // Seconds of real time the current clip takes at the current pitch.
    float PlayDuration() const { return Length() / (m_Playing ? m_ActivePitch : m_Pitch); }

    // Moves the volume linearly from its current value to `target` over `seconds` of Update time;
    // when the fade ends at 0 or below the source stops. A new fade replaces the running one.
    void FadeTo(float target, float seconds);
    // Volume 0 now, then up to `target`.
    void FadeIn(float target, float seconds);
    void FadeOut(float seconds) { FadeTo(0.0f, seconds); }
    bool Fading() const { return m_FadeDuration > 0; }

    // Advances the clock and the fade by `dt` seconds (called by AudioSystem::Update).
    void Advance(float dt);

private:
    IAudioBackend* m_Backend;
    int m_Voice;
    std::shared_ptr<const AudioClip> m_Clip;
    float m_Volume = 1, m_Pitch = 1, m_ActivePitch = 1; // pitch set, pitch of the current play
    bool m_Loop = false, m_Playing = false;
    float m_Time = 0;
    float m_FadeFrom = 0, m_FadeTo = 0, m_FadeElapsed = 0, m_FadeDuration = 0;
};

} // namespace Velmora::Engine
