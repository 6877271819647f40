/*
 * Builds clips sample by sample in memory. Tone and Sweep go through Oscillate, which multiplies a
 * waveform by the envelope; Chord and Arpeggio mix finished tones into one clip; Noise is a
 * NoiseSweep with equal cutoffs, which filters seeded random values. Buffers cover the held time
 * plus the release, since the envelope fades out after the hold ends. Generator and filter state
 * live inside each call, so equal arguments give equal samples.
 */
#include "Engine/Audio/AudioSynth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Velmora::Engine {

namespace {
constexpr float TWO_PI = 2.0f * std::numbers::pi_v<float>;
constexpr float RATE = static_cast<float>(AudioClip::SAMPLE_RATE);

std::size_t SamplesFor(float seconds) { return static_cast<std::size_t>(std::max(0.0f, seconds) * RATE + 0.5f); }

float Wave(Waveform wave, float phase) { // phase in cycles, 0..1
    switch (wave) {
    case Waveform::Sine: return std::sin(TWO_PI * phase);
    case Waveform::Triangle: return 4.0f * std::abs(phase - 0.5f) - 1.0f;
    case Waveform::Square: return phase < 0.5f ? 0.6f : -0.6f;
    case Waveform::Saw: return (2.0f * phase - 1.0f) * 0.7f;
    case Waveform::Bell: // a sine with a soft inharmonic partial, for chimes
        return 0.75f * std::sin(TWO_PI * phase) + 0.25f * std::sin(TWO_PI * phase * 2.76f);
    }
    return 0.0f;
}

// A state-variable filter, stable for cutoffs below a quarter of the sample rate.
struct Svf {
    float low = 0, band = 0;
    float Process(float in, float cutoff, NoiseFilter filter) {
        // The upper clamp, 8820 Hz at 44.1 kHz, holds f near 1.18 at most; a larger coefficient
        // could make the feedback between low and band grow without limit.
        const float f = 2.0f * std::sin(std::numbers::pi_v<float> * std::clamp(cutoff, 20.0f, RATE / 5.0f) / RATE);
        const float q = 0.7f;
        low += f * band;
        const float high = in - low - q * band;
        band += f * high;
        switch (filter) {
        case NoiseFilter::None: return in;
        case NoiseFilter::LowPass: return low;
        case NoiseFilter::HighPass: return high;
        case NoiseFilter::BandPass: return band;
        }
        return in;
    }
};

struct Rng {
    std::uint32_t state;
    float Next() { // -1..1
        // Xorshift: a state of 0 would stay 0 for ever, so the seed must be nonzero.
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return static_cast<float>(state) / 2147483648.0f - 1.0f;
    }
};

AudioClip Oscillate(float from, float to, float duration, const Envelope& env, Waveform wave, float volume, std::string name) {
    const float total = duration + env.release;
    std::vector<float> s(SamplesFor(total));
    double phase = 0;
    const float ratio = from > 0 && to > 0 ? to / from : 1.0f;
    if (ratio == 1.0f && (wave == Waveform::Sine || wave == Waveform::Bell)) {
        // Constant pitch: rotate phasors instead of calling sin per sample (renormalised now and then).
        const double w1 = 2.0 * std::numbers::pi * from / RATE, w2 = w1 * 2.76;
        double c1 = 1, s1 = 0, c2 = 1, s2 = 0;
        const double dc1 = std::cos(w1), ds1 = std::sin(w1), dc2 = std::cos(w2), ds2 = std::sin(w2);
        for (std::size_t i = 0; i < s.size(); ++i) {
            const float t = static_cast<float>(i) / RATE;
            const float v = wave == Waveform::Sine ? static_cast<float>(s1) : static_cast<float>(0.75 * s1 + 0.25 * s2);
            s[i] = v * env.At(t, duration) * volume;
            // n1 and n2 hold the new cosines back until the sines are updated, as both formulas
            // need the old pair.
            const double n1 = c1 * dc1 - s1 * ds1; s1 = s1 * dc1 + c1 * ds1; c1 = n1;
            const double n2 = c2 * dc2 - s2 * ds2; s2 = s2 * dc2 + c2 * ds2; c2 = n2;
            // Rounding slowly changes the phasors' length and with it the loudness, so after every
            // 1024 samples both are scaled back to length 1.
            if ((i & 1023) == 1023) {
                const double k1 = 1.0 / std::sqrt(c1 * c1 + s1 * s1), k2 = 1.0 / std::sqrt(c2 * c2 + s2 * s2);
                c1 *= k1; s1 *= k1; c2 *= k2; s2 *= k2;
            }
        }
        return AudioClip(std::move(name), std::move(s));
    }
    for (std::size_t i = 0; i < s.size(); ++i) {
        const float t = static_cast<float>(i) / RATE;
        // Progress stops at 1 when the hold ends, so the release rings at the final pitch. From
        // 200 to 800 Hz the ratio is 4, and halfway k = 0.5 gives 200 * 2 = 400 Hz.
        const float k = total > 0 ? std::min(t / std::max(duration, 1e-4f), 1.0f) : 0.0f;
        const float freq = ratio == 1.0f ? from : from * std::pow(ratio, k);
        s[i] = Wave(wave, static_cast<float>(phase)) * env.At(t, duration) * volume;
        // Summing each sample's step keeps the phase continuous while the frequency moves; taking
        // it from t * freq would bend the pitch wrongly.
        phase += freq / RATE;
        phase -= std::floor(phase);
    }
    return AudioClip(std::move(name), std::move(s));
}
} // namespace

// With the default envelope, a note held 0.045 s is halfway through its decay, at 0.8. The release
// starts from that level, not from sustain, so 0.06 s later, half the release, it is at 0.4.
float Envelope::At(float t, float held) const {
    if (t < 0) return 0;
    auto level = [this](float u) {
        if (u < attack) return attack > 0 ? u / attack : 1.0f;
        u -= attack;
        if (u < decay) return 1.0f + (sustain - 1.0f) * (decay > 0 ? u / decay : 1.0f);
        return sustain;
    };
    if (t <= held) return level(t);
    const float released = t - held;
    if (release <= 0 || released >= release) return 0;
    return level(held) * (1.0f - released / release);
}

float AudioSynth::Note(float midi) { return 440.0f * std::pow(2.0f, (midi - 69.0f) / 12.0f); }

AudioClip AudioSynth::Tone(float frequency, float duration, const Envelope& envelope, Waveform wave, float volume, std::string name) {
    return Oscillate(frequency, frequency, duration, envelope, wave, volume, std::move(name));
}

AudioClip AudioSynth::Sweep(float from, float to, float duration, const Envelope& envelope, Waveform wave, float volume, std::string name) {
    return Oscillate(from, to, duration, envelope, wave, volume, std::move(name));
}

AudioClip AudioSynth::Chord(const std::vector<float>& frequencies, float duration, const Envelope& envelope, Waveform wave, float volume,
                            std::string name) {
    AudioClip out(std::move(name), std::vector<float>(SamplesFor(duration + envelope.release), 0.0f));
    if (frequencies.empty()) return out;
    // Equal shares bound the sum: three tones at volume 0.8 add at most 0.27 each, so 0.8
    // together.
    const float each = 1.0f / static_cast<float>(frequencies.size());
    for (float f : frequencies) out.MixIn(Tone(f, duration, envelope, wave, volume), 0, each);
    return out;
}

AudioClip AudioSynth::Arpeggio(const std::vector<float>& frequencies, float spacing, float noteDuration, const Envelope& envelope,
                               Waveform wave, float volume, std::string name) {
    AudioClip out(std::move(name), {});
    // MixIn grows the empty clip as notes arrive. Three notes spaced 0.1 s start at 0, 0.1 and 0.2
    // s, and overlap when a note outlasts the spacing.
    for (std::size_t i = 0; i < frequencies.size(); ++i)
        out.MixIn(Tone(frequencies[i], noteDuration, envelope, wave, volume), spacing * static_cast<float>(i), 0.7f);
    return out;
}

AudioClip AudioSynth::Noise(float duration, const Envelope& envelope, NoiseFilter filter, float cutoff, float volume, std::uint32_t seed,
                            std::string name) {
    return NoiseSweep(duration, envelope, filter, cutoff, cutoff, volume, seed, std::move(name));
}

AudioClip AudioSynth::NoiseSweep(float duration, const Envelope& envelope, NoiseFilter filter, float cutoffFrom, float cutoffTo, float volume,
                                 std::uint32_t seed, std::string name) {
    const float total = duration + envelope.release;
    std::vector<float> s(SamplesFor(total));
    Rng rng{seed == 0 ? 0x9E3779B9u : seed};
    Svf svf;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const float t = static_cast<float>(i) / RATE;
        const float k = total > 0 ? t / total : 0.0f;
        // Moves over the whole clip, release included, unlike the pitch glide in Oscillate, which
        // ends with the hold.
        const float cutoff = cutoffFrom + (cutoffTo - cutoffFrom) * k;
        s[i] = svf.Process(rng.Next(), cutoff, filter) * envelope.At(t, duration);
    }
    AudioClip clip(std::move(name), std::move(s));
    // The filter's output level depends on the cutoff, so volume is applied as the final peak. The
    // check skips a clip that is empty or practically silent, which has nothing to scale up.
    if (clip.Peak() > 1e-6f) clip.Normalize(volume);
    return clip;
}

} // namespace Velmora::Engine
