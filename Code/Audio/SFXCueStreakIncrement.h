#pragma once
#include <vector>

#include "Code/Audio/SFXCue.h"

namespace Velmora::Audio {

// The streak sound: each clip of the sequence at rising pitches, one step per card of the streak.
class SFXCueStreakIncrement : public SFXCue {
public:
    struct PitchedClipEntry {
        AudioClipId Clip;
        float Pitch = 1.0f;
    };

    // Plain invocation is not supported: throws the not-supported error.
    bool Invoke(AudioCueSource*& source) override;
    void Invoke() override;
    // Plays entry clamp(total - 1, 0, length - 1); streak takes no part.
    void Invoke(int streak, int total);

    int PitchVariantsPerClip() const { return m_PitchVariantsPerClip + 1; }
    const std::vector<PitchedClipEntry>& PitchedSequence() const { return m_PitchedSequence; }
    // Editing the settings clears the generated sequence; it is rebuilt on the next call.
    void SetClipSequence(std::vector<AudioClipId> clips);
    void SetPitchVariantsPerClip(int value);
    void SetPitchVariation(float value);

private:
    void Generate();
    std::vector<AudioClipId> m_ClipSequence;
    int m_PitchVariantsPerClip = 2;
    float m_PitchVariation = 0.5f;
    std::vector<PitchedClipEntry> m_PitchedSequence;
};

} // namespace Velmora::Audio
