#pragma once
#include <memory>
#include <string>

#include "Engine/Audio/AudioClip.h"

namespace Velmora::Engine {

// Where sound goes. Voices are numbered by the audio system (one per pooled source). Timing is kept by
// the sources themselves, never by a backend, so every backend behaves the same to the game.
class IAudioBackend {
public:
    virtual ~IAudioBackend() = default;
    virtual std::string Name() const = 0;
    // True when sound actually reaches a device.
    virtual bool Audible() const = 0;
    // False for a backend that only keeps time: what it is given needs a clip's length, not its samples.
    virtual bool NeedsSamples() const { return true; }
    // Starts `clip` on the voice from its beginning at a playback-rate `pitch`, replacing what the voice played.
    virtual void Start(int voice, const std::shared_ptr<const AudioClip>& clip, float pitch, bool loop, float volume) = 0;
    virtual void Stop(int voice) = 0;
    virtual void SetVolume(int voice, float volume) = 0;
};

} // namespace Velmora::Engine
