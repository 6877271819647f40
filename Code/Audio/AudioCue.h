#pragma once
#include <string>

#include "Code/Audio/IAudioOutput.h"

namespace Velmora::Audio {

class AudioCueSource;

// One sound of the game: a clip with its volume and pitch, music or a sound effect. Cues are assets
// kept for the whole process (the provider's list or a component's field), so players may refer to them.
class AudioCue {
public:
    virtual ~AudioCue() = default;
    // True when playback began, with the player used.
    virtual bool Invoke(AudioCueSource*& source) = 0;
    virtual void Invoke() = 0;
    virtual float Pitch() const { return m_Pitch; }
    virtual void SetPitch(float value) { m_Pitch = value; }
    virtual float Volume() const { return m_Volume; }
    virtual void SetVolume(float value) { m_Volume = value; }
    virtual const AudioClipId& Clip() const { return m_Clip; }
    virtual void SetClip(AudioClipId value) { m_Clip = std::move(value); }
    virtual bool Loop() const = 0;
    float Duration() const { return AudioOutput::Current().ClipLength(m_Clip); }

    // The asset's name.
    std::string Name;

protected:
    float m_Pitch = 1.0f;
    float m_Volume = 1.0f;
    AudioClipId m_Clip;
};

} // namespace Velmora::Audio
