/*
 * Plays clips through SDL2_mixer, one channel per voice. The device is opened by the first Start
 * with a clip, and a failed attempt is remembered, so later calls do nothing rather than try
 * again. ChunkFor turns a clip into 16-bit PCM at the device's rate with the pitch already
 * resampled in, and caches the result by clip address and pitch. Chunks stay cached until
 * destruction, so a channel can keep reading one after Start returns.
 */
#include "Engine/Audio/MixerAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "Engine/Log/Log.h"

namespace Velmora::Engine {

// A clip converted to the device's rate and channel count at one pitch. Keeps the clip alive, because
// the cache is keyed by its address.
struct MixerAudioBackend::Chunk {
    std::shared_ptr<const AudioClip> clip;
    // Mix_QuickLoad_RAW does not copy, so this buffer must keep its address and outlive chunk; the
    // destructor body frees chunk before pcm goes.
    std::vector<std::int16_t> pcm;
    Mix_Chunk* chunk = nullptr;
    ~Chunk() {
        if (chunk) Mix_FreeChunk(chunk);
    }
};

MixerAudioBackend::MixerAudioBackend() = default;

MixerAudioBackend::~MixerAudioBackend() {
    // Channels halt first so the mixer thread stops reading the PCM, and the chunks are freed
    // before the mixer they belong to closes.
    if (m_State == State::Open) {
        Mix_HaltChannel(-1);
        m_Chunks.clear();
        Mix_CloseAudio();
    }
    m_Chunks.clear();
    if (m_StartedSubsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool MixerAudioBackend::Open() {
    if (m_State != State::Closed) return m_State == State::Open;
    if (!SDL_WasInit(SDL_INIT_AUDIO)) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            Log::Warning(std::string("[Audio] no audio device (") + SDL_GetError() + "); playing silently");
            m_State = State::Failed;
            return false;
        }
        m_StartedSubsystem = true;
    }
    if (Mix_OpenAudio(AudioClip::SAMPLE_RATE, AUDIO_S16SYS, 2, 1024) != 0) {
        Log::Warning(std::string("[Audio] no audio device (") + Mix_GetError() + "); playing silently");
        m_State = State::Failed;
        return false;
    }
    Uint16 format = 0;
    Mix_QuerySpec(&m_Frequency, &format, &m_Channels);
    if (format != AUDIO_S16SYS || m_Channels < 1) {
        Log::Warning("[Audio] audio device has an unexpected format; playing silently");
        Mix_CloseAudio();
        m_State = State::Failed;
        return false;
    }
    m_State = State::Open;
    Log::Info("[Audio] audio device open at " + std::to_string(m_Frequency) + " Hz, " + std::to_string(m_Channels) + " channels");
    return true;
}

MixerAudioBackend::Chunk* MixerAudioBackend::ChunkFor(const std::shared_ptr<const AudioClip>& clip, float pitch) {
    // Pitch is keyed in thousandths: 1.2 and 1.2004 both become 1200 and share a chunk.
    const int pitchKey = static_cast<int>(std::lround(pitch * 1000.0f));
    auto key = std::make_pair(clip.get(), pitchKey);
    if (auto it = m_Chunks.find(key); it != m_Chunks.end()) return it->second.get();
    // Resample for the pitch and the device rate together.
    const float rate = pitch * static_cast<float>(clip->SampleRate()) / static_cast<float>(m_Frequency);
    // A 44.1 kHz clip at pitch 1 on a 48 kHz device gives a rate of about 0.919, stretching 44100
    // samples to about 48000.
    const std::vector<std::int16_t> mono = clip->Resampled(rate).ToInt16();
    auto chunk = std::make_unique<Chunk>();
    chunk->clip = clip;
    chunk->pcm.reserve(mono.size() * static_cast<std::size_t>(m_Channels));
    for (std::int16_t s : mono)
        for (int c = 0; c < m_Channels; ++c) chunk->pcm.push_back(s);
    // A clip without samples becomes one silent frame, so the chunk is not empty.
    if (chunk->pcm.empty()) chunk->pcm.assign(static_cast<std::size_t>(m_Channels), 0);
    chunk->chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(chunk->pcm.data()), static_cast<Uint32>(chunk->pcm.size() * sizeof(std::int16_t)));
    if (!chunk->chunk) {
        Log::Warning(std::string("[Audio] could not prepare clip ") + clip->Name() + ": " + Mix_GetError());
        return nullptr;
    }
    return m_Chunks.emplace(key, std::move(chunk)).first->second.get();
}

void MixerAudioBackend::Start(int voice, const std::shared_ptr<const AudioClip>& clip, float pitch, bool loop, float volume) {
    if (!clip || voice < 0 || !Open()) return;
    // Asks for 8 channels beyond the voice index, so voice 0 allocates 8 and the next growth comes
    // at voice 8.
    if (voice >= m_Allocated) m_Allocated = Mix_AllocateChannels(voice + 8);
    Chunk* chunk = ChunkFor(clip, pitch);
    if (!chunk) return;
    Mix_Volume(voice, static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
    if (Mix_PlayChannel(voice, chunk->chunk, loop ? -1 : 0) < 0)
        Log::Warning(std::string("[Audio] could not play ") + clip->Name() + ": " + Mix_GetError());
}

void MixerAudioBackend::Stop(int voice) {
    // A channel of -1 means all channels to SDL2_mixer, hence the lower bound.
    if (m_State == State::Open && voice >= 0 && voice < m_Allocated) Mix_HaltChannel(voice);
}

void MixerAudioBackend::SetVolume(int voice, float volume) {
    if (m_State == State::Open && voice >= 0 && voice < m_Allocated)
        Mix_Volume(voice, static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
}

} // namespace Velmora::Engine
