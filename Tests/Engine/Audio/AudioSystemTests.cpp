/*
 * Runs clips, synthesis, sources and backends without needing a sound device. The synthesis tests
 * look at sample data and lengths; the fixture tests pass time to AudioSystem::Update and compare
 * the sources with the voices recorded by a silent backend. The last two tests choose an SDL
 * driver through the environment, once to make opening fail and once to use the dummy device.
 * Playing time comes entirely from Update, so no test waits for real time.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "Engine/Audio/AudioSynth.h"
#include "Engine/Audio/AudioSystem.h"
#include "Engine/Audio/MixerAudioBackend.h"
#include "Engine/Audio/SilentAudioBackend.h"
#include "Engine/Log/Log.h"

using namespace Velmora::Engine;

namespace {
constexpr float STEP = 1.0f / 60.0f;

std::shared_ptr<const AudioClip> Clip(float seconds) {
    return std::make_shared<const AudioClip>(AudioClip::Silence(seconds, "test"));
}

// Counts sign changes between neighbouring samples, two per cycle for a plain tone, which measures
// the number of cycles without analysing frequencies.
int ZeroCrossings(const AudioClip& clip) {
    int n = 0;
    for (std::size_t i = 1; i < clip.Samples().size(); ++i)
        if ((clip.Samples()[i - 1] < 0) != (clip.Samples()[i] < 0)) ++n;
    return n;
}

struct AudioFixture : ::testing::Test {
    // Ownership moves into the AudioSystem, so this plain pointer may be used only while audio is
    // alive.
    SilentAudioBackend* backend = nullptr;
    std::unique_ptr<AudioSystem> audio;
    void SetUp() override {
        auto silent = std::make_unique<SilentAudioBackend>();
        backend = silent.get();
        audio = std::make_unique<AudioSystem>(std::move(silent));
    }
};
} // namespace

TEST(AudioClip, LengthsFollowNoteAndReleaseAndPitchResampling) {
    const Envelope env{0.01f, 0.05f, 0.5f, 0.1f};
    const AudioClip tone = AudioSynth::Tone(440, 0.2f, env);
    // The release is added after the note: 0.2 + 0.1 = 0.3 s.
    EXPECT_NEAR(tone.Length(), 0.3f, 1.0f / AudioClip::SAMPLE_RATE);
    EXPECT_EQ(tone.SampleRate(), 44100);

    struct Case { float pitch, length; };
    for (Case c : {Case{2.0f, 0.15f}, Case{0.5f, 0.6f}, Case{1.5f, 0.2f}}) {
        // The length is divided by the pitch: 0.3 s becomes 0.15 s at 2, 0.6 s at 0.5 and 0.2 s at
        // 1.5.
        const AudioClip shifted = tone.Resampled(c.pitch);
        EXPECT_NEAR(shifted.Length(), c.length, 2.0f / AudioClip::SAMPLE_RATE) << "pitch " << c.pitch;
        // Same number of cycles in a shorter (or longer) time: the frequency scales with the pitch.
        EXPECT_NEAR(ZeroCrossings(shifted), ZeroCrossings(tone), 3) << "pitch " << c.pitch;
    }
    const AudioClip arp = AudioSynth::Arpeggio({400, 500, 600}, 0.1f, 0.05f, env);
    // Three notes start 0.1 s apart, so the last begins at 0.2 s, sounds for 0.05 s and releases
    // for 0.1 s.
    EXPECT_NEAR(arp.Length(), 0.2f + 0.05f + 0.1f, 2.0f / AudioClip::SAMPLE_RATE);
}

TEST(AudioClip, SynthesisIsDeterministicAndWithinRange) {
    const Envelope env{0.001f, 0.02f, 0.3f, 0.05f};
    const AudioClip a = AudioSynth::Noise(0.1f, env, NoiseFilter::BandPass, 3000, 0.6f, 9);
    const AudioClip b = AudioSynth::Noise(0.1f, env, NoiseFilter::BandPass, 3000, 0.6f, 9);
    // Equal arguments must give equal samples, even for noise.
    EXPECT_EQ(a.Samples(), b.Samples());
    EXPECT_NEAR(a.Peak(), 0.6f, 1e-4);
    const AudioClip chord = AudioSynth::Chord({261.6f, 329.6f, 392.0f}, 0.2f, env, Waveform::Bell, 0.8f);
    EXPECT_LE(chord.Peak(), 0.8f + 1e-4f);
    EXPECT_EQ(AudioClip::FromInt16("x", chord.ToInt16()).SampleCount(), chord.SampleCount());
    // 0.0005 s is halfway through the 0.001 s attack, hence half the level.
    EXPECT_FLOAT_EQ(env.At(0.0005f, 1.0f), 0.5f);
    EXPECT_FLOAT_EQ(env.At(5.0f, 1.0f), 0.0f) << "silent after the release";
}

TEST_F(AudioFixture, OneShotEndsAfterItsLengthAtItsPitch) {
    AudioSource& normal = audio->PlayOneShot(Clip(0.5f));
    // At pitch 2 the 0.5 s clip lasts 0.25 s, which the updates below approach and then pass.
    AudioSource& fast = audio->PlayOneShot(Clip(0.5f), 1.0f, 2.0f);
    for (int i = 0; i < 14; ++i) audio->Update(STEP); // 0.2333 s
    EXPECT_TRUE(fast.IsPlaying());
    audio->Update(STEP * 2); // 0.2667 s: past 0.25 s
    EXPECT_FALSE(fast.IsPlaying());
    EXPECT_TRUE(normal.IsPlaying());
    EXPECT_NEAR(normal.Time(), 0.2667f, 1e-3);
    // Brings the total to about 0.507 s, just past the end of the clip at normal pitch.
    audio->Update(0.24f);
    EXPECT_FALSE(normal.IsPlaying());
    EXPECT_FALSE(backend->Voices().at(normal.Voice()).playing) << "the backend voice is stopped too";
}

TEST_F(AudioFixture, PoolGrowsToTheMostAtOnceThenReusesFinishedSources) {
    for (int i = 0; i < 10; ++i) audio->PlayOneShot(Clip(0.2f));
    EXPECT_EQ(audio->PoolSize(), 10u);
    EXPECT_EQ(audio->PlayingCount(), 10u);
    audio->Update(0.25f);
    EXPECT_EQ(audio->PlayingCount(), 0u);
    const AudioSource* first = audio->Sources().front().get();
    // All ten sources are idle here, so the choice shows the search order. Together with the nine
    // below the pool is full again, and only the next sound makes it grow.
    EXPECT_EQ(&audio->PlayOneShot(Clip(0.2f)), first) << "the first finished source is taken again";
    for (int i = 0; i < 9; ++i) audio->PlayOneShot(Clip(0.2f));
    EXPECT_EQ(audio->PoolSize(), 10u);
    audio->PlayOneShot(Clip(0.2f));
    EXPECT_EQ(audio->PoolSize(), 11u);
}

TEST_F(AudioFixture, FadesStepLinearlyAndStopAtSilence) {
    AudioSource& music = audio->Acquire();
    music.SetClip(Clip(2.0f));
    // A looping source does not end with its clip, so only the fade can stop it.
    music.SetLoop(true);
    music.SetVolume(0.8f);
    music.Play();
    music.FadeOut(0.5f);
    // 0.8 over 0.5 s drops by 0.16 in each 0.1 s update. The backend voice is compared too, since
    // a fade that changed only the source would not be heard.
    const float expected[] = {0.64f, 0.48f, 0.32f, 0.16f};
    for (float v : expected) {
        audio->Update(0.1f);
        EXPECT_NEAR(music.Volume(), v, 1e-5);
        EXPECT_NEAR(backend->Voices().at(music.Voice()).volume, v, 1e-5);
        EXPECT_TRUE(music.IsPlaying());
    }
    audio->Update(0.1f);
    EXPECT_FLOAT_EQ(music.Volume(), 0.0f);
    EXPECT_FALSE(music.IsPlaying()) << "a fade to silence stops the source";

    AudioSource& next = audio->Acquire();
    next.SetClip(Clip(2.0f));
    next.Play();
    next.FadeIn(0.6f, 0.65f);
    EXPECT_FLOAT_EQ(next.Volume(), 0.0f);
    // 39 steps of 1/60 s are exactly the 0.65 s of the fade, which ends at the given volume and
    // leaves the source playing.
    for (int i = 0; i < 39; ++i) audio->Update(STEP);
    EXPECT_NEAR(next.Volume(), 0.6f, 1e-4);
    EXPECT_FALSE(next.Fading());
    EXPECT_TRUE(next.IsPlaying());
}

TEST_F(AudioFixture, LoopsWrapTheirTimeAndStopCancelsAFade) {
    AudioSource& loop = audio->Acquire();
    loop.SetClip(Clip(0.5f));
    loop.SetLoop(true);
    loop.Play();
    for (int i = 0; i < 45; ++i) audio->Update(STEP); // 0.75 s
    EXPECT_TRUE(loop.IsPlaying());
    // 0.75 s into a 0.5 s loop is 0.25 s into the second round.
    EXPECT_NEAR(loop.Time(), 0.25f, 1e-3);
    loop.FadeOut(1.0f);
    loop.Stop();
    EXPECT_FALSE(loop.Fading());
    EXPECT_FALSE(loop.IsPlaying());
    AudioSource& none = audio->Acquire();
    none.SetClip(nullptr);
    none.Play();
    EXPECT_FALSE(none.IsPlaying()) << "no clip, nothing plays";
}

TEST(MixerAudioBackend, FallsBackToSilenceWithOneLogLineWhenNoDeviceOpens) {
    // Must be set before the backend is created. It stays set for the whole process, so the next
    // test sets its own value.
    setenv("SDL_AUDIODRIVER", "velmora-no-such-driver", 1);
    Log::ClearCaptured();
    AudioSystem audio(AudioSystem::CreateBackend(false));
    AudioSource& s = audio.PlayOneShot(Clip(0.1f));
    audio.PlayOneShot(Clip(0.1f));
    EXPECT_FALSE(audio.Backend().Audible());
    // Two sounds are played but one line is logged, so a machine without sound does not fill the
    // log.
    EXPECT_EQ(Log::Count("[Audio] no audio device"), 1);
    EXPECT_TRUE(s.IsPlaying()) << "timing is kept while silent";
    audio.Update(0.2f);
    EXPECT_FALSE(s.IsPlaying());
}

TEST(MixerAudioBackend, PlaysOnTheDummyDevice) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    AudioSystem audio(AudioSystem::CreateBackend(false));
    auto clip = std::make_shared<const AudioClip>(AudioSynth::Tone(440, 0.05f, {}));
    AudioSource& s = audio.PlayOneShot(clip, 0.5f, 1.5f);
    EXPECT_TRUE(audio.Backend().Audible());
    s.SetVolume(0.2f);
    // 0.5 s is far longer than the short tone, which pitch 1.5 shortens further.
    audio.Update(0.5f);
    EXPECT_FALSE(s.IsPlaying());
}
