#pragma once
#include <cstdint>

#include "Code/Audio/AudioCue.h"
#include "Engine/Core/Component.h"
#include "Engine/Routines/Coroutine.h"

namespace Velmora::Audio {

// One pooled audio player on its own scene object "AudioCueSource": the clip, volume, pitch and loop
// of its cue, played as one voice of the audio output.
class AudioCueSource : public Engine::Component {
public:
    static AudioCueSource* Create();

    const AudioCue* Cue() const { return m_Cue; }
    // Stores the cue and copies its clip, volume, loop and pitch to the player.
    void SetCue(const AudioCue& cue);
    AudioCueSource* Play();
    void Stop();
    bool Playing() const;
    float Volume() const { return m_Volume; }
    void SetVolume(float value);
    float Pitch() const { return m_Pitch; }
    void SetPitch(float value);
    bool Loop() const { return m_Loop; }
    const AudioClipId& Clip() const { return m_Clip; }
    IAudioOutput::VoiceId Voice() const { return m_AudioSource; }

    // Volume 0, then a fade to the cue's volume; a fade to 0. Both start the fade routine and return.
    void FadeIn(float duration);
    void FadeOut(float duration);
    // Waits for the end of the frame, then moves the volume linearly to target over duration; stops
    // the player when the volume ends at 0 or less. A later assignment or play ends the fade.
    Engine::Coroutine FadeVolume(float target, float duration);

protected:
    void OnDestroy() override;

private:
    IAudioOutput::VoiceId m_AudioSource = 0;
    const AudioCue* m_Cue = nullptr;
    AudioClipId m_Clip;
    float m_Volume = 1.0f;
    float m_Pitch = 1.0f;
    bool m_Loop = false;
    std::uint64_t m_Generation = 0;
};

} // namespace Velmora::Audio
