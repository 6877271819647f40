/*
 * Holds the process-wide list of sound cues and fills it on the first FetchAll, from a test loader
 * if one is set and otherwise from BuiltIn. The typed FetchCue lookups search this list in order
 * and return references into it, so the list keeps the cues alive for its callers.
 */
#include "Code/Audio/AudioCueProvider.h"

#include <cctype>

#include "Code/Audio/MusicCue.h"
#include "Code/Audio/SFXCue.h"
#include "Code/Audio/SFXCueStreakIncrement.h"
#include "Code/Audio/SFXCueUIButtonToggle.h"

namespace Velmora::Audio {
namespace {
// The loaded flag is separate from the list, so a loader that returns no cues still counts as
// loaded.
struct State {
    bool loaded = false;
    AudioCueProvider::CueList cues;
    AudioCueProvider::Loader loader;
};
State& S() {
    static State s;
    return s;
}

template <class T>
std::shared_ptr<T> Make(const char* name, const char* clip, float volume = 1.0f) {
    // The cue is made as its concrete type, since FetchCue finds cues by dynamic_cast.
    auto cue = std::make_shared<T>();
    cue->Name = name;
    cue->SetClip(clip);
    cue->SetVolume(volume);
    return cue;
}
} // namespace

AudioCueProvider::CueList AudioCueProvider::BuiltIn() {
    CueList cues;
    cues.push_back(Make<MusicCueHub>("Music (Hub)", "music.hub", 0.6f));
    cues.push_back(Make<MusicCueGame>("Music (Game)", "music.game", 0.6f));
    cues.push_back(Make<MusicCueLevelComplete>("Music (Level Complete)", "music.level_complete", 0.7f));
    for (const char* name : {"SFX (Logo Jingle)", "SFX (Button Click)", "SFX (Card Clear)", "SFX (Card Deal)",
                             "SFX (Card Flip)", "SFX (Rack Draw)", "SFX (Undo)", "SFX (Wild Card)", "SFX (Lock Open)",
                             "SFX (Level Complete)", "SFX (Level Failed)", "SFX (Coin)", "SFX (Star)", "SFX (Reward)",
                             "SFX (Invalid Move)", "SFX (Streak Reached)"}) {
        // The clip id comes from the display name: name + 5 skips "SFX (", copying stops at the
        // closing bracket, letters turn lower case and spaces become underscores. "SFX (Card
        // Clear)" gives "sfx.card_clear", so renaming a cue here also changes its clip.
        std::string clip = "sfx.";
        for (const char* c = name + 5; *c && *c != ')'; ++c) clip += (*c == ' ') ? '_' : static_cast<char>(std::tolower(*c));
        cues.push_back(Make<SFXCue>(name, clip.c_str()));
    }
    auto streak = Make<SFXCueStreakIncrement>("SFX (Streak Increment)", "");
    // Two clips at three pitches each: six rising steps, then the top one holds.
    streak->SetClipSequence({"sfx.streak_1", "sfx.streak_2"});
    cues.push_back(streak);
    auto toggle = Make<SFXCueUIButtonToggle>("SFX (Toggle)", "sfx.toggle_on");
    toggle->m_ClipToggleOn = "sfx.toggle_on";
    toggle->m_ClipToggleOff = "sfx.toggle_off";
    cues.push_back(toggle);
    return cues;
}

const AudioCueProvider::CueList& AudioCueProvider::FetchAll() {
    auto& s = S();
    if (!s.loaded) {
        // Set before loading, so a nested call returns the list as it stands instead of loading
        // again.
        s.loaded = true;
        s.cues = s.loader ? s.loader() : BuiltIn();
    }
    return s.cues;
}

// Clearing drops the list's ownership, so cue references fetched earlier must not be used
// afterwards unless something else holds the cue.
void AudioCueProvider::SetLoaderForTests(Loader loader) {
    auto& s = S();
    s.loader = std::move(loader);
    s.loaded = false;
    s.cues.clear();
}

} // namespace Velmora::Audio
