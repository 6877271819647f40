#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "Engine/Audio/AudioClip.h"

namespace Velmora::Engine {

enum class Waveform { Sine, Triangle, Square, Saw, Bell };
enum class NoiseFilter { None, LowPass, HighPass, BandPass };

// Attack, decay and release in seconds; sustain as a level 0..1. A note held for `duration` seconds
// sounds for duration + release.
struct Envelope {
    float attack = 0.005f;
    float decay = 0.08f;
    float sustain = 0.6f;
    float release = 0.12f;
    // The level at time t of a note held for `held` seconds.
    float At(float t, float held) const;
};

// Small synthesiser: every function returns a new clip at 44.1 kHz. Output is deterministic (the
// noise generator is seeded), so a clip's samples and length are the same on every run.
class AudioSynth {
public:
    // Frequency of a MIDI note number (69 = A4 = 440 Hz).
    static float Note(float midi);

    static AudioClip Tone(float frequency, float duration, const Envelope& envelope, Waveform wave = Waveform::Sine,
                          float volume = 0.8f, std::string name = "tone");
    // A tone whose frequency glides exponentially from `from` to `to` over the note.
    static AudioClip Sweep(float from, float to, float duration, const Envelope& envelope, Waveform wave = Waveform::Sine,
                           float volume = 0.8f, std::string name = "sweep");
    // Several tones at once, scaled so the sum keeps `volume` as its peak.
    static AudioClip Chord(const std::vector<float>& frequencies, float duration, const Envelope& envelope,
                           Waveform wave = Waveform::Sine, float volume = 0.8f, std::string name = "chord");
    // Tones one after another, each `spacing` seconds after the previous, each held `noteDuration`.
    static AudioClip Arpeggio(const std::vector<float>& frequencies, float spacing, float noteDuration, const Envelope& envelope,
                              Waveform wave = Waveform::Sine, float volume = 0.8f, std::string name = "arpeggio");
    // White noise through a simple resonant filter (cutoff in Hz), shaped by the envelope.
    static AudioClip Noise(float duration, const Envelope& envelope, NoiseFilter filter = NoiseFilter::None,
                           float cutoff = 2000.0f, float volume = 0.6f, std::uint32_t seed = 1, std::string name = "noise");
    // Noise whose filter cutoff moves from `cutoffFrom` to `cutoffTo` (a swish).
    static AudioClip NoiseSweep(float duration, const Envelope& envelope, NoiseFilter filter, float cutoffFrom, float cutoffTo,
                                float volume = 0.6f, std::uint32_t seed = 1, std::string name = "noise");
};

} // namespace Velmora::Engine
