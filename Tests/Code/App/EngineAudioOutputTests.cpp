/*
 * Checks that EngineAudioOutput suits its clips to the backend of the main AudioSystem: lengths
 * alone over a silent one, full samples over one that plays. Each output test installs the system
 * through MainAudio before making the output. The last test covers the length-only clip by itself.
 */
#include <gtest/gtest.h>

#include "Code/App/EngineAudioOutput.h"
#include "Code/Audio/SoundDesign.h"
#include "Engine/Audio/AudioSystem.h"
#include "Engine/Audio/SilentAudioBackend.h"

using namespace Velmora;

namespace {
// A backend that would play what it is given (it records the clips, like a device would take them).
class HeardBackend final : public Engine::IAudioBackend {
public:
    std::string Name() const override { return "heard"; }
    bool Audible() const override { return true; }
    void Start(int, const std::shared_ptr<const Engine::AudioClip>& clip, float, bool, float) override { started.push_back(clip); }
    void Stop(int) override {}
    void SetVolume(int, float) override {}
    std::vector<std::shared_ptr<const Engine::AudioClip>> started;
};

// The main system is global, so the destructor clears it even when a failed ASSERT leaves the test
// early. Declared before the output, it is destroyed after it.
struct MainAudio {
    explicit MainAudio(std::unique_ptr<Engine::IAudioBackend> backend) {
        Engine::AudioSystem::SetMain(std::make_unique<Engine::AudioSystem>(std::move(backend)));
    }
    ~MainAudio() { Engine::AudioSystem::SetMain(nullptr); }
};
} // namespace

TEST(EngineAudioOutput, OverASilentBackendKeepsOnlyEachSoundsLengthAndItsTiming) {
    MainAudio main(std::make_unique<Engine::SilentAudioBackend>());
    EngineAudioOutput output;
    auto music = output.Clip("music.hub");
    ASSERT_TRUE(music);
    EXPECT_TRUE(music->Samples().empty()) << "nobody hears the loop: its samples are not kept";
    EXPECT_NEAR(music->Length(), Audio::SoundDesign::MusicHub().Length(), 1e-6);
    EXPECT_NEAR(output.ClipLength("music.hub"), music->Length(), 1e-6);

    // A one-shot still plays for exactly its length.
    const float length = output.ClipLength("sfx.level_complete");
    ASSERT_GT(length, 0.0f);
    auto voice = output.Play("sfx.level_complete", 1, 1, false);
    // The cast rounds down: a 1.51 s sound gives 90 frames, so 89 updates reach about 1.483 s and
    // it still plays. The double step below brings the total to 91 frames, about 1.517 s, past the
    // end.
    const int frames = static_cast<int>(length * 60.0f);
    for (int i = 0; i < frames - 1; ++i) Engine::AudioSystem::Main().Update(1.0f / 60.0f);
    EXPECT_TRUE(output.IsPlaying(voice));
    Engine::AudioSystem::Main().Update(2.0f / 60.0f);
    EXPECT_FALSE(output.IsPlaying(voice));
}

TEST(EngineAudioOutput, OverABackendThatPlaysGivesTheSynthesisedSamples) {
    auto heard = std::make_unique<HeardBackend>();
    // Ownership moves into the AudioSystem on the next line; this raw pointer stays usable while
    // MainAudio lives.
    HeardBackend* backend = heard.get();
    MainAudio main(std::move(heard));
    EngineAudioOutput output;
    output.Play("music.level_complete", 1, 1, true);
    ASSERT_EQ(backend->started.size(), 1u);
    EXPECT_EQ(backend->started[0]->Samples(), Audio::SoundDesign::MusicLevelComplete().Samples());
}

TEST(AudioClip, LengthOnlyKeepsNameRateAndLength) {
    const Engine::AudioClip tone("tone", std::vector<float>(22050, 0.5f), 22050);
    const Engine::AudioClip length = tone.LengthOnly();
    EXPECT_EQ(length.Name(), "tone");
    EXPECT_EQ(length.SampleRate(), 22050);
    EXPECT_EQ(length.SampleCount(), 22050u);
    EXPECT_FLOAT_EQ(length.Length(), 1.0f);
    EXPECT_TRUE(length.Samples().empty());
    // The source here has no samples left, so the length has to come from the kept count, 22050 /
    // 22050 = 1 s.
    EXPECT_FLOAT_EQ(length.LengthOnly().Length(), 1.0f) << "a length-only clip's own copy keeps the length";
}
