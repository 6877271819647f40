/*
 * Drives the audio handler through its cues against a silent output, so that playback can be
 * checked without a sound device. A cue's Invoke asks the handler for a source and returns it
 * through the reference argument; a refusal returns false and leaves a null pointer null. The
 * tests then step frames and watch fades, stopping and pool size, flipping the shared settings
 * object where a switch matters. The streak, toggle and provider tests look at the choice of clip,
 * pitch or cue and at the error texts.
 */
#include <gtest/gtest.h>

#include "Code/Audio/AudioCueProvider.h"
#include "Code/Audio/AudioHandler.h"
#include "Code/Audio/SFXCueStreakIncrement.h"
#include "Code/Audio/SFXCueUIButtonToggle.h"
#include "Code/Audio/SilentAudioOutput.h"
#include "Code/Data/SettingsData.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Platform/Prefs.h"
#include "Tests/Support/EngineFixture.h"

using namespace Velmora;
using namespace Velmora::Audio;
using namespace Velmora::Engine;

namespace {
// Each test gets a fresh output, cues and handler, while the current output and the settings data
// are set through static calls and have to be put back in TearDown.
class AudioHandlerTest : public Tests::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Preferences and output are replaced before the handler is created, so it never starts on
        // the real ones.
        Prefs::OpenInMemory();
        Data::DataSourceHandler::SetRegistryFactory(nullptr);
        output = std::make_shared<SilentAudioOutput>();
        // These lengths decide when a voice runs out: 30 s outlasts the steps of every test here,
        // while 0.5 s lets an effect finish within 40 frames.
        output->SetClipLength("hub", 30);
        output->SetClipLength("game", 30);
        output->SetClipLength("pop", 0.5f);
        AudioOutput::SetCurrent(output);
        hub.SetClip("hub");
        hub.SetVolume(0.8f);
        game.SetClip("game");
        pop.SetClip("pop");
        handler = SceneObject::Create("audio")->AddComponent<AudioHandler>();
        // One frame lets the new component start before a test invokes a cue.
        Step(1);
    }
    void TearDown() override {
        AudioOutput::SetCurrent(nullptr);
        Data::DataSourceHandler::ResetForTests();
        EngineFixture::TearDown();
    }
    static Data::SettingsData& Settings() { return Data::DataSource::OfType<Data::SettingsData>(); }
    // Reads the level at the output rather than the one stored on the source, so a fade that never
    // reached the voice would show up. The source must have a voice, as the result of Find is
    // dereferenced unchecked.
    float VoiceVolume(const AudioCueSource* s) const { return output->Find(s->Voice())->volume; }

    std::shared_ptr<SilentAudioOutput> output;
    MusicCueHub hub;
    MusicCueGame game;
    SFXCue pop;
    // Belongs to the scene object made in SetUp; the fixture only borrows it.
    AudioHandler* handler = nullptr;
};
} // namespace

TEST_F(AudioHandlerTest, MusicFadesInAndTheSameTrackIsNotRestarted) {
    AudioCueSource* source = nullptr;
    ASSERT_TRUE(hub.Invoke(source));
    EXPECT_TRUE(source->Loop());
    EXPECT_FLOAT_EQ(source->Volume(), 0.0f);
    // About 1 s at 60 frames a second, well past the 0.65 s fade-in, so the volume has settled at
    // the cue's own 0.8 and not at 1.
    Step(60);
    EXPECT_NEAR(source->Volume(), 0.8f, 1e-5);
    EXPECT_NEAR(VoiceVolume(source), 0.8f, 1e-5);
    AudioCueSource* again = nullptr;
    // The hub track is already playing, so the second request is refused, yields no source and
    // leaves the play count at 1.
    EXPECT_FALSE(hub.Invoke(again));
    EXPECT_EQ(again, nullptr);
    EXPECT_EQ(output->PlayCount(), 1);
    AudioCueSource* found = nullptr;
    EXPECT_TRUE(AudioHandler::FetchCueSourceForCueType<MusicCueHub>(found));
    EXPECT_EQ(found, source);
    EXPECT_FALSE(AudioHandler::FetchCueSourceForCueType<MusicCueGame>(found));
}

TEST_F(AudioHandlerTest, ChangingTrackCrossFades) {
    AudioCueSource* first = nullptr;
    hub.Invoke(first);
    Step(60);
    AudioCueSource* second = nullptr;
    ASSERT_TRUE(game.Invoke(second));
    EXPECT_NE(first, second);
    EXPECT_EQ(handler->ActiveMusicSource(), second);
    Step(16);  // ~0.25 s of the 0.5 s fade-out, after its end-of-frame start
    EXPECT_GT(first->Volume(), 0.0f);
    EXPECT_LT(first->Volume(), 0.8f);
    EXPECT_GT(second->Volume(), 0.0f);
    EXPECT_LT(second->Volume(), 1.0f);
    // 36 frames make about 0.6 s: past the 0.5 s fade-out but short of the 0.65 s fade-in, so only
    // the first source has stopped.
    Step(20);
    EXPECT_FALSE(first->Playing()) << "silent after 0.5 s, so it stops itself";
    EXPECT_TRUE(second->Playing());
    Step(10);
    EXPECT_NEAR(second->Volume(), 1.0f, 1e-5) << "faded in over 0.65 s";
    // The two tracks overlap during the cross-fade, which takes two sources.
    EXPECT_EQ(handler->PoolSize(), 2);
}

TEST_F(AudioHandlerTest, MusicSwitchedOffStopsTheTrackAndStaysSilent) {
    AudioCueSource* source = nullptr;
    hub.Invoke(source);
    // The setting takes effect at once: the source has stopped before another frame is stepped.
    Settings().SetMusicEnabled(false);
    EXPECT_FALSE(source->Playing());
    AudioCueSource* none = nullptr;
    EXPECT_FALSE(game.Invoke(none));
    Settings().SetMusicEnabled(true);
    EXPECT_FALSE(source->Playing()) << "turning music on starts nothing";
    EXPECT_TRUE(game.Invoke(none));
}

TEST_F(AudioHandlerTest, DisabledHandlerNoLongerFollowsSettings) {
    AudioCueSource* source = nullptr;
    hub.Invoke(source);
    // Deactivating the owner has to come before the setting changes, since the test shows that an
    // inactive handler misses that change and leaves its track playing.
    handler->Owner().SetActive(false);
    Settings().SetMusicEnabled(false);
    EXPECT_TRUE(source->Playing());
}

TEST_F(AudioHandlerTest, SoundEffectsPoolAndRespectTheSwitch) {
    std::vector<AudioCueSource*> players;
    // No frame passes between the calls, so no pop has finished and each one needs a player of its
    // own.
    for (int i = 0; i < 10; ++i) {
        AudioCueSource* s = nullptr;
        ASSERT_TRUE(pop.Invoke(s));
        players.push_back(s);
    }
    EXPECT_EQ(handler->PoolSize(), 10);
    Step(40);  // past the 0.5 s clip
    AudioCueSource* reused = nullptr;
    pop.Invoke(reused);
    // All ten players are idle after about 0.67 s; the search hands out the oldest and the pool
    // does not grow.
    EXPECT_EQ(reused, players[0]);
    EXPECT_EQ(handler->PoolSize(), 10);
    Settings().SetSFXEnabled(false);
    AudioCueSource* none = nullptr;
    EXPECT_FALSE(pop.Invoke(none));
    EXPECT_EQ(none, nullptr);
    EXPECT_EQ(handler->PoolSize(), 10);
}

TEST_F(AudioHandlerTest, SoundEffectsOffCreatesNoPlayer) {
    // Switched off before the first effect, so the refusal must come before a player is made;
    // otherwise the pool would hold 1.
    Settings().SetSFXEnabled(false);
    AudioCueSource* none = nullptr;
    EXPECT_FALSE(pop.Invoke(none));
    EXPECT_EQ(handler->PoolSize(), 0);
}

TEST_F(AudioHandlerTest, StreakCueStepsThroughClipsAndPitches) {
    SFXCueStreakIncrement streak;
    streak.SetClipSequence({"a", "b"});
    const std::vector<std::pair<std::string, float>> expected{{"a", 1}, {"a", 1.5f}, {"a", 2}, {"b", 1}, {"b", 1.5f}, {"b", 2}};
    // The second argument picks the step, counted from 1: a total of 4 reads index 3, the first
    // pitch of clip "b".
    for (int total = 1; total <= 6; ++total) {
        streak.Invoke(0, total);
        EXPECT_EQ(streak.Clip(), expected[static_cast<size_t>(total - 1)].first) << total;
        EXPECT_FLOAT_EQ(streak.Pitch(), expected[static_cast<size_t>(total - 1)].second) << total;
    }
    // Totals outside the sequence are clamped: 9 stays on the sixth and last step, 0 on the first.
    streak.Invoke(0, 9);
    EXPECT_EQ(streak.Clip(), "b");
    EXPECT_FLOAT_EQ(streak.Pitch(), 2.0f);
    streak.Invoke(0, 0);
    EXPECT_EQ(streak.Clip(), "a");
    EXPECT_EQ(streak.PitchVariantsPerClip(), 3);
    // The two clips now give four steps, two each, so a total of 3 reads index 2, which is the
    // first step of "b".
    streak.SetPitchVariantsPerClip(1);
    streak.Invoke(0, 3);
    EXPECT_EQ(streak.Clip(), "b") << "editing rebuilds the sequence";
    EXPECT_EQ(streak.PitchedSequence().size(), 4u);
    EXPECT_THROW(streak.Invoke(), std::logic_error);
    // With no clips there is no step to choose, and the call must simply do nothing harmful.
    SFXCueStreakIncrement empty;
    EXPECT_NO_THROW(empty.Invoke(1, 1));
}

TEST_F(AudioHandlerTest, ToggleCuePlaysItsOnOrOffClip) {
    SFXCueUIButtonToggle toggle;
    toggle.m_ClipToggleOn = "on";
    toggle.m_ClipToggleOff = "off";
    toggle.Invoke(true);
    EXPECT_EQ(toggle.Clip(), "on");
    toggle.Invoke(false);
    EXPECT_EQ(toggle.Clip(), "off");
    try {
        toggle.Invoke();
        // Reached only if the call without an argument fails to throw.
        ADD_FAILURE();
    } catch (const std::logic_error& e) {
        EXPECT_EQ(std::string(e.what()), "SFXCueUIButtonToggle expects 'Invoke(bool toggle)' to be used as method of invokation");
    }
}

TEST_F(AudioHandlerTest, ProviderFetchesByTypeAndNameWithItsErrors) {
    AudioCueProvider::SetLoaderForTests(nullptr);
    EXPECT_EQ(AudioCueProvider::FetchCue<MusicCueGame>().Clip(), "music.game");
    EXPECT_EQ(AudioCueProvider::FetchCue<MusicCue>().Name, "Music (Hub)") << "derived kinds count";
    EXPECT_EQ(AudioCueProvider::FetchCue<SFXCue>("SFX (Card Clear)").Clip(), "sfx.card_clear");
    // An empty list makes both lookups fail, and each has its own message: one names the type
    // alone, the other the type and the cue name.
    AudioCueProvider::SetLoaderForTests([] { return AudioCueProvider::CueList{}; });
    try {
        AudioCueProvider::FetchCue<MusicCueHub>();
        ADD_FAILURE();
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()),
                  "could not fetch AudioHandler.AudioCue of type MusicCueHub as there is no instance within the m_Cues collection");
    }
    try {
        AudioCueProvider::FetchCue<SFXCue>("Missing");
        ADD_FAILURE();
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()), "could not find AudioHandler.AudioCue of type SFXCue named: Missing within the m_Cues collection");
    }
    // The loader is static, so the default has to be put back for later tests.
    AudioCueProvider::SetLoaderForTests(nullptr);
}
