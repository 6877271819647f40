#pragma once
#include "Code/Audio/AudioCue.h"

namespace Velmora::Audio {

// A looping track; playing one cross-fades from the current track.
class MusicCue : public AudioCue {
public:
    bool Invoke(AudioCueSource*& source) override;
    void Invoke() override;
    bool Loop() const override { return m_Loop; }
    bool m_Loop = true;
};

// The tracks, told apart by type.
class MusicCueHub final : public MusicCue {};
class MusicCueGame final : public MusicCue {};
class MusicCueLevelComplete final : public MusicCue {};

} // namespace Velmora::Audio
