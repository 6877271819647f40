#pragma once
#include <map>
#include <string>

#include "Code/Audio/IAudioOutput.h"

namespace Velmora::Audio {

// Plays nothing but keeps time: a one-shot voice plays for its clip's length (divided by its pitch) of
// unscaled frame time, a looping one until stopped. Clip lengths are set by whoever knows them
// (tests, the clip bank); an unknown clip lasts DEFAULT_CLIP_LENGTH.
class SilentAudioOutput : public IAudioOutput {
public:
    static constexpr float DEFAULT_CLIP_LENGTH = 1.0f;

    VoiceId Play(const AudioClipId& clip, float volume, float pitch, bool loop) override;
    void Stop(VoiceId voice) override;
    void SetVolume(VoiceId voice, float volume) override;
    void SetPitch(VoiceId voice, float pitch) override;
    bool IsPlaying(VoiceId voice) const override;
    float ClipLength(const AudioClipId& clip) const override;

    void SetClipLength(const AudioClipId& clip, float seconds) { m_Lengths[clip] = seconds; }
    // What a voice was last told (tests).
    struct Voice {
        AudioClipId clip;
        float volume = 1, pitch = 1;
        bool loop = false, stopped = false;
        double start = 0;
    };
    const Voice* Find(VoiceId voice) const;
    int PlayCount() const { return static_cast<int>(m_Voices.size()); }

private:
    std::map<AudioClipId, float> m_Lengths;
    std::map<VoiceId, Voice> m_Voices;
    VoiceId m_Next = 0;
};

} // namespace Velmora::Audio
