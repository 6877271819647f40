/*
 * Base for one-shot effects: it never loops and reports no delay unless a subclass overrides
 * Delay.
 */
#pragma once
#include "Code/Audio/AudioCue.h"

namespace Velmora::Audio {

// A one-shot sound effect.
class SFXCue : public AudioCue {
public:
    bool Invoke(AudioCueSource*& source) override;
    void Invoke() override;
    bool Loop() const override { return false; }
    virtual float Delay() const { return 0.0f; }
};

} // namespace Velmora::Audio
