#pragma once
#include <map>
#include <memory>
#include <string>

#include "Code/Audio/IAudioOutput.h"
#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioSource.h"

namespace Velmora {

// The game's sound output over the engine's pooled sources. Clip ids name synthesised sounds; each is made
// on its first use and kept (the music loops cost the most, so nothing is made before it is asked for); over
// a backend that only keeps time, only its length is kept.
class EngineAudioOutput : public Audio::IAudioOutput {
public:
    VoiceId Play(const Audio::AudioClipId& clip, float volume, float pitch, bool loop) override;
    void Stop(VoiceId voice) override;
    void SetVolume(VoiceId voice, float volume) override;
    void SetPitch(VoiceId voice, float pitch) override;
    bool IsPlaying(VoiceId voice) const override;
    float ClipLength(const Audio::AudioClipId& clip) const override;

    // The synthesised sound behind a clip id (the game's ids, or a sound's own name); null when unknown.
    std::shared_ptr<const Engine::AudioClip> Clip(const Audio::AudioClipId& clip) const;

private:
    struct Voice {
        Engine::AudioSource* source;
        std::shared_ptr<const Engine::AudioClip> clip;
    };
    Voice* Find(VoiceId voice);
    const Voice* Find(VoiceId voice) const;
    mutable std::map<std::string, std::shared_ptr<const Engine::AudioClip>> m_Clips;
    std::map<VoiceId, Voice> m_Voices;
    VoiceId m_Next = 0;
};

} // namespace Velmora
