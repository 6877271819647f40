/*
 * Holds a sound as float samples with a sample rate, and converts, resamples and mixes it.
 * Conversions and resampling return new clips, while scaling, mixing, appending and fading change
 * the clip in place. Samples may go beyond -1 to 1 while being worked on; they are clamped only in
 * the conversion to 16 bits.
 */
#include "Engine/Audio/AudioClip.h"

#include <algorithm>
#include <cmath>

namespace Velmora::Engine {

// A rate of zero or less is replaced by SAMPLE_RATE, because Length divides by it.
AudioClip::AudioClip(std::string name, std::vector<float> samples, int sampleRate)
    : m_Name(std::move(name)), m_SampleRate(sampleRate > 0 ? sampleRate : SAMPLE_RATE), m_Samples(std::move(samples)) {}

AudioClip AudioClip::FromInt16(std::string name, const std::vector<std::int16_t>& samples, int sampleRate) {
    std::vector<float> f(samples.size());
    // Dividing by 32768 maps -32768 to exactly -1, and 32767 to just under 1.
    std::transform(samples.begin(), samples.end(), f.begin(), [](std::int16_t s) { return s / 32768.0f; });
    return AudioClip(std::move(name), std::move(f), sampleRate);
}

AudioClip AudioClip::Silence(float seconds, std::string name) {
    // Adding 0.5 before the cast rounds to the nearest sample; negative lengths give an empty
    // clip.
    return AudioClip(std::move(name), std::vector<float>(static_cast<std::size_t>(std::max(0.0f, seconds) * SAMPLE_RATE + 0.5f), 0.0f));
}

AudioClip AudioClip::LengthOnly() const {
    AudioClip out(m_Name, {}, m_SampleRate);
    // Keeps the count while the sample vector stays empty.
    out.m_LengthOnly = SampleCount();
    return out;
}

float AudioClip::Length() const { return static_cast<float>(SampleCount()) / static_cast<float>(m_SampleRate); }

std::vector<std::int16_t> AudioClip::ToInt16() const {
    std::vector<std::int16_t> out(m_Samples.size());
    std::transform(m_Samples.begin(), m_Samples.end(), out.begin(), [](float s) {
        // Clamping comes first, since an overdriven sample would not fit in 16 bits. 0.5 becomes
        // 16384, and -1 becomes -32767.
        return static_cast<std::int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f));
    });
    return out;
}

// Steps through the source `pitch` samples at a time and blends neighbours linearly, keeping the
// rate, so pitch 2 turns 1000 samples into 500. At pitch 1.5, output 1 reads position 1.5, halfway
// between samples 1 and 2. Reads past the end count as silence.
AudioClip AudioClip::Resampled(float pitch) const {
    pitch = std::max(pitch, 0.01f);
    const std::size_t n = static_cast<std::size_t>(std::floor(static_cast<double>(m_Samples.size()) / pitch + 0.5));
    std::vector<float> out(n);
    for (std::size_t i = 0; i < n; ++i) {
        const double pos = static_cast<double>(i) * pitch;
        const std::size_t j = static_cast<std::size_t>(pos);
        const float frac = static_cast<float>(pos - static_cast<double>(j));
        const float a = j < m_Samples.size() ? m_Samples[j] : 0.0f;
        const float b = j + 1 < m_Samples.size() ? m_Samples[j + 1] : 0.0f;
        out[i] = a + (b - a) * frac;
    }
    return AudioClip(m_Name, std::move(out), m_SampleRate);
}

AudioClip AudioClip::AtSampleRate(int sampleRate) const {
    if (sampleRate <= 0 || sampleRate == m_SampleRate) return *this;
    // Going from 48000 to 24000 gives a ratio of 2 and half the samples; setting the new rate
    // afterwards keeps the duration, up to rounding.
    AudioClip out = Resampled(static_cast<float>(m_SampleRate) / static_cast<float>(sampleRate));
    out.m_SampleRate = sampleRate;
    return out;
}

float AudioClip::Peak() const {
    float peak = 0;
    for (float s : m_Samples) peak = std::max(peak, std::abs(s));
    return peak;
}

void AudioClip::Scale(float gain) {
    for (float& s : m_Samples) s *= gain;
}

void AudioClip::Normalize(float peak) {
    const float current = Peak();
    // A nearly silent clip is left alone, avoiding a division by zero or an enormous gain.
    if (current > 1e-6f) Scale(peak / current);
}

void AudioClip::MixIn(const AudioClip& other, float offsetSeconds, float gain) {
    AudioClip converted;
    const AudioClip* from = &other;
    if (other.m_SampleRate != m_SampleRate) {
        converted = other.AtSampleRate(m_SampleRate);
        from = &converted;
    }
    const std::size_t start = static_cast<std::size_t>(std::max(0.0f, offsetSeconds) * m_SampleRate + 0.5f);
    // At rate 1000, an offset of 0.25 s starts at sample 250, so mixing in 500 samples needs 750.
    // The clip grows with silence but never shrinks.
    if (m_Samples.size() < start + from->m_Samples.size()) m_Samples.resize(start + from->m_Samples.size(), 0.0f);
    for (std::size_t i = 0; i < from->m_Samples.size(); ++i) m_Samples[start + i] += from->m_Samples[i] * gain;
}

void AudioClip::Append(const AudioClip& other) { MixIn(other, Length()); }

void AudioClip::FadeEdges(float seconds) {
    // Limiting the fade to half the clip keeps the two ramps from overlapping. With n = 4 the
    // factors are 0, 0.25, 0.5 and 0.75, counted inward from both ends.
    const std::size_t n = std::min(m_Samples.size() / 2, static_cast<std::size_t>(std::max(0.0f, seconds) * m_SampleRate));
    for (std::size_t i = 0; i < n; ++i) {
        const float k = static_cast<float>(i) / static_cast<float>(n);
        m_Samples[i] *= k;
        m_Samples[m_Samples.size() - 1 - i] *= k;
    }
}

} // namespace Velmora::Engine
