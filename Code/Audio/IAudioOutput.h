#pragma once
#include <cstdint>
#include <memory>
#include <string>

namespace Velmora::Audio {

// A clip is named by the id the engine's clip bank knows it by (synthesised at start-up); empty: none.
using AudioClipId = std::string;

// The sound output the game's audio players talk to: one voice per playing clip. Fades are driven by
// the game (a volume step per frame), so the output needs no fade of its own.
class IAudioOutput {
public:
    using VoiceId = std::uint64_t;  // 0: no voice
    virtual ~IAudioOutput() = default;
    // Starts the clip; 0 when it cannot play (no clip).
    virtual VoiceId Play(const AudioClipId& clip, float volume, float pitch, bool loop) = 0;
    virtual void Stop(VoiceId voice) = 0;
    virtual void SetVolume(VoiceId voice, float volume) = 0;
    virtual void SetPitch(VoiceId voice, float pitch) = 0;
    // False once stopped or, for a one-shot, once its clip has played to its end.
    virtual bool IsPlaying(VoiceId voice) const = 0;
    // Seconds; 0 for an unknown clip.
    virtual float ClipLength(const AudioClipId& clip) const = 0;
};

// The output in use: the silent one until the engine's audio is plugged in.
class AudioOutput {
public:
    static IAudioOutput& Current();
    // Null restores the silent output.
    static void SetCurrent(std::shared_ptr<IAudioOutput> output);
};

} // namespace Velmora::Audio
