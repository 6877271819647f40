#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace Velmora::Engine {

// A mono sound in memory: float samples in -1..1 at a sample rate (44.1 kHz unless told otherwise).
class AudioClip {
public:
    static constexpr int SAMPLE_RATE = 44100;

    AudioClip() = default;
    AudioClip(std::string name, std::vector<float> samples, int sampleRate = SAMPLE_RATE);
    static AudioClip FromInt16(std::string name, const std::vector<std::int16_t>& samples, int sampleRate = SAMPLE_RATE);
    static AudioClip Silence(float seconds, std::string name = "silence");
    // The same name, rate and length without the samples: all a backend that plays nothing needs (a
    // clip of this kind reads as holding no samples; Length and SampleCount keep the original's).
    AudioClip LengthOnly() const;

    const std::string& Name() const { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }
    int SampleRate() const { return m_SampleRate; }
    std::size_t SampleCount() const { return m_Samples.empty() ? m_LengthOnly : m_Samples.size(); }
    bool Empty() const { return m_Samples.empty(); }
    // Length in seconds.
    float Length() const;

    const std::vector<float>& Samples() const { return m_Samples; }
    std::vector<float>& Samples() { return m_Samples; }

    // 16-bit PCM (clipped).
    std::vector<std::int16_t> ToInt16() const;
    // A copy played `pitch` times faster by resampling (linear interpolation): pitch 2 sounds an
    // octave higher and lasts half as long. Pitch must be above 0 (smaller values are taken as 0.01).
    AudioClip Resampled(float pitch) const;
    // A copy converted to another sample rate with the same length in seconds.
    AudioClip AtSampleRate(int sampleRate) const;

    float Peak() const;
    void Scale(float gain);
    // Scales so the largest magnitude is `peak` (a silent clip is left alone).
    void Normalize(float peak = 0.9f);
    // Adds `other` (same sample rate assumed; resampled otherwise) starting at `offsetSeconds`,
    // growing this clip when needed.
    void MixIn(const AudioClip& other, float offsetSeconds, float gain = 1.0f);
    void Append(const AudioClip& other);
    // Short linear fades at both ends, so a loop or a cut has no click.
    void FadeEdges(float seconds);

private:
    std::string m_Name;
    int m_SampleRate = SAMPLE_RATE;
    std::vector<float> m_Samples;
    std::size_t m_LengthOnly = 0; // the sample count of a length-only clip
};

} // namespace Velmora::Engine
