#pragma once
#include <map>
#include <memory>
#include <vector>

#include "Engine/Audio/IAudioBackend.h"

namespace Velmora::Engine {

// Real playback through SDL2_mixer. The device is opened on the first Start, not at construction, so a
// program that never makes a sound never opens one. When no device can be opened the backend logs one
// line and stays silent for the rest of the run.
class MixerAudioBackend final : public IAudioBackend {
public:
    MixerAudioBackend();
    ~MixerAudioBackend() override;
    MixerAudioBackend(const MixerAudioBackend&) = delete;
    MixerAudioBackend& operator=(const MixerAudioBackend&) = delete;

    std::string Name() const override { return "sdl-mixer"; }
    bool Audible() const override { return m_State == State::Open; }
    void Start(int voice, const std::shared_ptr<const AudioClip>& clip, float pitch, bool loop, float volume) override;
    void Stop(int voice) override;
    void SetVolume(int voice, float volume) override;

    // Opens the device now (normally done by the first Start); false when it fell back to silence.
    bool Open();

private:
    enum class State { Closed, Open, Failed };
    struct Chunk;
    Chunk* ChunkFor(const std::shared_ptr<const AudioClip>& clip, float pitch);

    State m_State = State::Closed;
    int m_Frequency = 0, m_Channels = 0, m_Allocated = 0;
    bool m_StartedSubsystem = false;
    std::map<std::pair<const AudioClip*, int>, std::unique_ptr<Chunk>> m_Chunks;
};

} // namespace Velmora::Engine
