/*
 * Stands in for real playback: calls made through the audio interface change a map of voices,
 * which Voices and StartCount then let a caller inspect.
 */
#pragma once
#include <map>

#include "Engine/Audio/IAudioBackend.h"

namespace Velmora::Engine {

// Plays nothing; remembers what each voice was told, for tests and headless runs.
class SilentAudioBackend final : public IAudioBackend {
public:
    struct Voice {
        std::shared_ptr<const AudioClip> clip;
        float pitch = 1, volume = 1;
        bool loop = false, playing = false;
    };

    std::string Name() const override { return "silent"; }
    bool Audible() const override { return false; }
    bool NeedsSamples() const override { return false; }
    void Start(int voice, const std::shared_ptr<const AudioClip>& clip, float pitch, bool loop, float volume) override;
    void Stop(int voice) override;
    void SetVolume(int voice, float volume) override;

    // Stopped voices stay in the map with `playing` false, so test that flag, not presence.
    const std::map<int, Voice>& Voices() const { return m_Voices; }
    int StartCount() const { return m_Starts; }

private:
    std::map<int, Voice> m_Voices;
    // Starting the same voice again counts again.
    int m_Starts = 0;
};

} // namespace Velmora::Engine
