// SDL2_mixer's entry points as the mixer backend uses them, each forwarding to the library opened on the
// first call (SharedLibrary): a headless run, which plays through the silent backend, does not load
// SDL2_mixer and the decoders and synthesiser libraries it pulls in. The program is not linked with
// SDL2_mixer. Without the library opening the device fails, and the backend then plays silently.
#include <SDL.h>
#include <SDL_mixer.h>

#include "Engine/Platform/SharedLibrary.h"

namespace {
Velmora::Engine::SharedLibrary& Mixer() {
    static Velmora::Engine::SharedLibrary library("libSDL2_mixer-2.0.so.0");
    return library;
}

template <typename F> F Entry(const char* name) {
    return reinterpret_cast<F>(Mixer().Symbol(name));
}
} // namespace

#define VELMORA_MIXER_ENTRY(name) static const auto real = Entry<decltype(&name)>(#name)

extern "C" {

int SDLCALL Mix_OpenAudio(int frequency, Uint16 format, int channels, int chunksize) {
    VELMORA_MIXER_ENTRY(Mix_OpenAudio);
    if (!real) return SDL_SetError("SDL2_mixer is not available");
    return real(frequency, format, channels, chunksize);
}

int SDLCALL Mix_QuerySpec(int* frequency, Uint16* format, int* channels) {
    VELMORA_MIXER_ENTRY(Mix_QuerySpec);
    return real ? real(frequency, format, channels) : 0;
}

void SDLCALL Mix_CloseAudio(void) {
    VELMORA_MIXER_ENTRY(Mix_CloseAudio);
    if (real) real();
}

int SDLCALL Mix_AllocateChannels(int count) {
    VELMORA_MIXER_ENTRY(Mix_AllocateChannels);
    return real ? real(count) : 0;
}

Mix_Chunk* SDLCALL Mix_QuickLoad_RAW(Uint8* memory, Uint32 length) {
    VELMORA_MIXER_ENTRY(Mix_QuickLoad_RAW);
    if (!real) SDL_SetError("SDL2_mixer is not available");
    return real ? real(memory, length) : nullptr;
}

void SDLCALL Mix_FreeChunk(Mix_Chunk* chunk) {
    VELMORA_MIXER_ENTRY(Mix_FreeChunk);
    if (real) real(chunk);
}

int SDLCALL Mix_PlayChannelTimed(int channel, Mix_Chunk* chunk, int loops, int ticks) {
    VELMORA_MIXER_ENTRY(Mix_PlayChannelTimed);
    if (!real) return SDL_SetError("SDL2_mixer is not available");
    return real(channel, chunk, loops, ticks);
}

int SDLCALL Mix_PlayChannel(int channel, Mix_Chunk* chunk, int loops) {
    VELMORA_MIXER_ENTRY(Mix_PlayChannel);
    if (!real) return SDL_SetError("SDL2_mixer is not available");
    return real(channel, chunk, loops);
}

int SDLCALL Mix_Volume(int channel, int volume) {
    VELMORA_MIXER_ENTRY(Mix_Volume);
    return real ? real(channel, volume) : 0;
}

int SDLCALL Mix_HaltChannel(int channel) {
    VELMORA_MIXER_ENTRY(Mix_HaltChannel);
    return real ? real(channel) : 0;
}

} // extern "C"
