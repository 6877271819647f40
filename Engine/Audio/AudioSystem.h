#pragma once
#include <memory>
#include <vector>

#include "Engine/Audio/AudioSource.h"
#include "Engine/Audio/IAudioBackend.h"

namespace Velmora::Engine {

// The pool of audio sources over one backend. A source is taken with Acquire (the first that is not
// playing, or a new one when all play); the pool grows to the most sounds played at once and never
// shrinks. Update(dt) advances every playing source once a frame.
class AudioSystem {
public:
    explicit AudioSystem(std::unique_ptr<IAudioBackend> backend);
    ~AudioSystem();
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    // The SDL2_mixer backend (silent when `silent` is set, for headless runs and tests).
    static std::unique_ptr<IAudioBackend> CreateBackend(bool silent);

    IAudioBackend& Backend() { return *m_Backend; }
    // A source not playing (a fresh one when all play). Its settings are left as they were; the
    // caller sets clip, volume, pitch and loop before Play.
    AudioSource& Acquire();
    // Acquire, set up and play a clip once; returns the source used.
    AudioSource& PlayOneShot(std::shared_ptr<const AudioClip> clip, float volume = 1.0f, float pitch = 1.0f);

    void Update(float dt);
    void StopAll();

    // The process's audio system: the one the application opened (the SDL2_mixer one in a window, a
    // silent one headless), or a silent one made on first use where none was opened (tests, tools).
    static AudioSystem& Main();
    static void SetMain(std::unique_ptr<AudioSystem> system);

    std::size_t PoolSize() const { return m_Sources.size(); }
    std::size_t PlayingCount() const;
    // Sources in creation order (stable addresses).
    const std::vector<std::unique_ptr<AudioSource>>& Sources() const { return m_Sources; }

private:
    std::unique_ptr<IAudioBackend> m_Backend;
    std::vector<std::unique_ptr<AudioSource>> m_Sources;
};

} // namespace Velmora::Engine
