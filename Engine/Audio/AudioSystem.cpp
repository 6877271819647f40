/*
 * Hands out pooled sources and advances them together. A source's place in the pool is also its
 * backend voice number, and since the pool does not shrink, no two sources share a voice. Main
 * builds a silent system on demand when SetMain has supplied none.
 */
#include "Engine/Audio/AudioSystem.h"

#include <algorithm>

#include "Engine/Audio/MixerAudioBackend.h"
#include "Engine/Audio/SilentAudioBackend.h"

namespace Velmora::Engine {

AudioSystem::AudioSystem(std::unique_ptr<IAudioBackend> backend)
    : m_Backend(backend ? std::move(backend) : std::make_unique<SilentAudioBackend>()) {}

// Stop calls into the backend through each source's raw pointer, so the sources must go while the
// backend still exists.
AudioSystem::~AudioSystem() {
    StopAll();
    m_Sources.clear();
}

std::unique_ptr<IAudioBackend> AudioSystem::CreateBackend(bool silent) {
    if (silent) return std::make_unique<SilentAudioBackend>();
    return std::make_unique<MixerAudioBackend>();
}

// Nothing is reserved: two calls without a Play between them can return the same source.
AudioSource& AudioSystem::Acquire() {
    for (auto& source : m_Sources)
        if (!source->IsPlaying()) return *source;
    m_Sources.push_back(std::make_unique<AudioSource>(*m_Backend, static_cast<int>(m_Sources.size())));
    return *m_Sources.back();
}

AudioSource& AudioSystem::PlayOneShot(std::shared_ptr<const AudioClip> clip, float volume, float pitch) {
    AudioSource& source = Acquire();
    source.SetClip(std::move(clip));
    source.SetVolume(volume);
    source.SetPitch(pitch);
    source.SetLoop(false);
    source.Play();
    return source;
}

void AudioSystem::Update(float dt) {
    for (auto& source : m_Sources) source->Advance(dt);
}

void AudioSystem::StopAll() {
    for (auto& source : m_Sources) source->Stop();
}

std::size_t AudioSystem::PlayingCount() const {
    return static_cast<std::size_t>(std::count_if(m_Sources.begin(), m_Sources.end(), [](const auto& s) { return s->IsPlaying(); }));
}

namespace {
std::unique_ptr<AudioSystem>& MainSlot() {
    static std::unique_ptr<AudioSystem> main;
    return main;
}
} // namespace

AudioSystem& AudioSystem::Main() {
    auto& slot = MainSlot();
    if (!slot) slot = std::make_unique<AudioSystem>(CreateBackend(true));
    return *slot;
}

// Replacing the system destroys the previous one, so references obtained from Main before this
// call must not be used after it.
void AudioSystem::SetMain(std::unique_ptr<AudioSystem> system) { MainSlot() = std::move(system); }

} // namespace Velmora::Engine
