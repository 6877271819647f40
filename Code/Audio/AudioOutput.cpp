/*
 * Keeps the process's current audio output, which starts as a silent one. Setting null brings back
 * a silent output, so Current has an object to return.
 */
#include "Code/Audio/IAudioOutput.h"
#include "Code/Audio/SilentAudioOutput.h"

namespace Velmora::Audio {
namespace {
std::shared_ptr<IAudioOutput>& Slot() {
    static std::shared_ptr<IAudioOutput> output = std::make_shared<SilentAudioOutput>();
    return output;
}
} // namespace

IAudioOutput& AudioOutput::Current() { return *Slot(); }

void AudioOutput::SetCurrent(std::shared_ptr<IAudioOutput> output) {
    Slot() = output ? std::move(output) : std::make_shared<SilentAudioOutput>();
}

} // namespace Velmora::Audio
