/*
 * Drives one voice from its own clock. Play hands the clip to the backend, then Advance moves the
 * fade and the position, and calls Stop when the clip runs out or a fade lands at 0 or below. An
 * m_FadeDuration above 0 marks a fade in progress.
 */
#include "Engine/Audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "Engine/Audio/IAudioBackend.h"

namespace Velmora::Engine {

void AudioSource::SetVolume(float volume) {
    m_Volume = volume;
    if (m_Playing) m_Backend->SetVolume(m_Voice, std::clamp(volume, 0.0f, 1.0f));
}

void AudioSource::Play() {
    if (!m_Clip) return;
    m_Time = 0;
    m_Playing = true;
    // Latched because the backend gets the pitch at Start; a SetPitch during play must not make
    // this clock drift from the sound.
    m_ActivePitch = m_Pitch;
    m_Backend->Start(m_Voice, m_Clip, m_Pitch, m_Loop, std::clamp(m_Volume, 0.0f, 1.0f));
}

void AudioSource::Stop() {
    m_FadeDuration = 0;
    if (!m_Playing) return;
    m_Playing = false;
    m_Backend->Stop(m_Voice);
}

void AudioSource::FadeTo(float target, float seconds) {
    if (seconds <= 0) {
        m_FadeDuration = 0;
        SetVolume(target);
        if (target <= 0) Stop();
        return;
    }
    m_FadeFrom = m_Volume;
    m_FadeTo = target;
    m_FadeElapsed = 0;
    m_FadeDuration = seconds;
}

void AudioSource::FadeIn(float target, float seconds) {
    SetVolume(0);
    FadeTo(target, seconds);
}

void AudioSource::Advance(float dt) {
    if (!m_Playing || dt <= 0) return;
    if (m_FadeDuration > 0) {
        m_FadeElapsed += dt;
        const float k = std::clamp(m_FadeElapsed / m_FadeDuration, 0.0f, 1.0f);
        SetVolume(m_FadeFrom + (m_FadeTo - m_FadeFrom) * k);
        if (k >= 1.0f) {
            m_FadeDuration = 0;
            if (m_Volume <= 0) {
                Stop();
                return;
            }
        }
    }
    const float length = Length();
    m_Time += dt * m_ActivePitch;
    if (length <= 0) {
        Stop();
    } else if (m_Time >= length) {
        // Keeps the overshoot so the loop stays in time: a 2 s clip reaching 2.3 s goes on at 0.3
        // s.
        if (m_Loop) m_Time = std::fmod(m_Time, length);
        else {
            m_Time = 0;
            Stop();
        }
    }
}

} // namespace Velmora::Engine
