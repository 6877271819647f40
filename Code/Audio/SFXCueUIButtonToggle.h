#pragma once
#include "Code/Audio/SFXCue.h"

namespace Velmora::Audio {

// A toggle click with separate on and off clips.
class SFXCueUIButtonToggle : public SFXCue {
public:
    // Plain invocation is not supported: throws the not-supported error.
    bool Invoke(AudioCueSource*& source) override;
    void Invoke() override;
    void Invoke(bool toggle);

    AudioClipId m_ClipToggleOn;
    AudioClipId m_ClipToggleOff;
};

} // namespace Velmora::Audio
