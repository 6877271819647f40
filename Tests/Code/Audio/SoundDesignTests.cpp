/*
 * Builds every clip in the sound catalogue and checks its peak and length, then pins a few sounds
 * by name.
 */
#include <gtest/gtest.h>

#include "Code/Audio/SoundDesign.h"

using namespace Velmora;

TEST(SoundDesign, EveryCueIsAnAudibleClipOfSensibleLength) {
    for (const auto& entry : Audio::SoundDesign::Catalogue()) {
        const Engine::AudioClip clip = entry.make();
        EXPECT_FALSE(clip.Empty()) << entry.name;
        // Above 0.1 the clip is not near silence; 1.0 is full scale, beyond which samples would
        // distort.
        EXPECT_GT(clip.Peak(), 0.1f) << entry.name;
        EXPECT_LE(clip.Peak(), 1.0f) << entry.name;
        if (entry.music) EXPECT_GE(clip.Length(), 4.0f) << entry.name;
        else EXPECT_LT(clip.Length(), 3.0f) << entry.name;
    }
    EXPECT_NEAR(Audio::SoundDesign::MusicHub().Length(), 8.0f, 1e-3);
    EXPECT_GT(Audio::SoundDesign::BoardLayout().Length(), Audio::SoundDesign::RackLayout().Length());
    EXPECT_EQ(Audio::SoundDesign::StreakSteps().size(), 2u);
}
