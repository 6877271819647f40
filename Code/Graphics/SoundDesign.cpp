/*
 * Builds the game's sounds from tones, chords and filtered noise. A one-shot cue layers its parts
 * by mixing clips in at a start time and gain, then passes through one finishing step that names
 * it, sets its peak and softens its edges. Music takes a separate path that lays out chords bar by
 * bar and folds the overhanging tail back to the start. The functions keep no clips, so a repeated
 * call does the synthesis again. The catalogue pairs each cue's name with its function, for
 * callers that work by name.
 */
#include "Code/Graphics/SoundDesign.h"

#include <cmath>

#include "Engine/Audio/AudioSynth.h"

namespace Velmora::Graphics {

using Engine::AudioClip;
using Engine::AudioSynth;
using Engine::Envelope;
using Engine::NoiseFilter;
using Engine::Waveform;

namespace {

// Pitches are MIDI numbers throughout: 69 is A4, one step is a semitone and 12 steps are an
// octave.
float N(float midi) { return AudioSynth::Note(midi); }

// Plucked/bell envelope: instant attack, quick decay to a low sustain.
constexpr Envelope PLUCK{0.003f, 0.12f, 0.25f, 0.25f};
// The four values are attack, decay, sustain level and release, with the times in seconds.
constexpr Envelope BELL{0.002f, 0.3f, 0.15f, 0.6f};
constexpr Envelope SOFT{0.02f, 0.1f, 0.7f, 0.2f};
constexpr Envelope TICK{0.001f, 0.02f, 0.0f, 0.02f};
constexpr Envelope PAD{0.6f, 0.4f, 0.75f, 1.2f};

// Takes the clip by value, so it works on its own copy. The peak is set after all layers are
// mixed, which means the volumes inside a cue only set the balance between its layers. The short
// fade comes after that and brings the ends down to avoid a click.
AudioClip Named(AudioClip clip, const char* name, float peak) {
    clip.SetName(name);
    clip.Normalize(peak);
    clip.FadeEdges(0.002f);
    clip.Samples().shrink_to_fit();
    return clip;
}

// A bell note with a quiet octave shimmer.
AudioClip Chime(float midi, float held, float volume = 0.8f) {
    AudioClip c = AudioSynth::Tone(N(midi), held, BELL, Waveform::Bell, volume);
    c.MixIn(AudioSynth::Tone(N(midi + 12), held * 0.5f, BELL, Waveform::Sine, volume), 0, 0.18f);
    return c;
}

// One card flick: a short band-passed noise swish with a tick.
AudioClip Flick(std::uint32_t seed, float brightness = 1.0f) {
    // The seed picks the noise, so flicks with different seeds are not identical copies.
    // Brightness scales both ends of the sweep: at 1.1 it falls from 5720 to 2640.
    AudioClip c = AudioSynth::NoiseSweep(0.05f, {0.004f, 0.03f, 0.3f, 0.04f}, NoiseFilter::BandPass, 5200 * brightness, 2400 * brightness, 0.6f, seed);
    c.MixIn(AudioSynth::Noise(0.006f, TICK, NoiseFilter::HighPass, 6000, 0.35f, seed + 7), 0.0f);
    return c;
}

// Folds everything past `length` seconds back onto the start, so the clip loops without a gap
// or a cut-off tail.
AudioClip Loop(AudioClip clip, float length, const char* name, float peak) {
    // The loop's exact length in samples. It must come to at least one, because it is the divisor
    // in the fold below.
    const std::size_t n = static_cast<std::size_t>(length * AudioClip::SAMPLE_RATE);
    auto& s = clip.Samples();
    if (s.size() < n) s.resize(n, 0.0f);
    // Reads past the loop and writes only inside it, so no sample is folded twice; the remainder
    // also handles a tail longer than the whole loop.
    for (std::size_t i = n; i < s.size(); ++i) s[i % n] += s[i];
    s.resize(n);
    s.shrink_to_fit(); // mixing grew the buffer well past the loop
    clip.SetName(name);
    // Comes after the fold, since adding the tail can raise the peak. There is no edge fade here,
    // unlike the one-shots: it would leave a dip at every repeat.
    clip.Normalize(peak);
    return clip;
}

// A loop of chord pads under a gentle arpeggio; chords are MIDI note lists, one per bar.
AudioClip Music(const std::vector<std::vector<float>>& chords, float bar, const std::vector<int>& pattern, float step,
                const char* name, float peak, float arpVolume) {
    AudioClip out = AudioClip::Silence(bar * static_cast<float>(chords.size()));
    for (std::size_t b = 0; b < chords.size(); ++b) {
        std::vector<float> freqs;
        for (float m : chords[b]) freqs.push_back(N(m - 12));
        // Held 0.4 seconds short of the bar, with the long release overlapping the next chord. A
        // bar must therefore be longer than 0.4 seconds.
        out.MixIn(AudioSynth::Chord(freqs, bar - 0.4f, PAD, Waveform::Triangle, 0.5f), bar * static_cast<float>(b), 0.55f);
        // The bass takes the first note of the list two octaves down, so each chord must be
        // written with its bass note first and cannot be empty.
        out.MixIn(AudioSynth::Tone(N(chords[b][0] - 24), bar - 0.3f, {0.05f, 0.5f, 0.5f, 0.8f}, Waveform::Sine, 0.5f),
                  bar * static_cast<float>(b), 0.35f);
        // Rounded because the division is in floats: a result just under 8 would lose the bar's
        // last step if it were truncated.
        const int steps = static_cast<int>(std::lround(bar / step));
        for (int i = 0; i < steps; ++i) {
            // The step count restarts with each bar, so the pattern does too; a pattern shorter
            // than the bar repeats within it. A negative entry is a rest.
            const int idx = pattern[static_cast<std::size_t>(i) % pattern.size()];
            if (idx < 0) continue;
            // An index past the end of the chord wraps round and goes up one octave: index 4 on
            // {60, 64, 67, 71} gives 60 + 12 = 72, while on a five-note chord it is simply the
            // fifth note.
            const float midi = chords[b][static_cast<std::size_t>(idx) % chords[b].size()] + (idx >= static_cast<int>(chords[b].size()) ? 12.0f : 0.0f);
            out.MixIn(AudioSynth::Tone(N(midi), step * 0.6f, PLUCK, Waveform::Bell, 0.5f), bar * static_cast<float>(b) + step * static_cast<float>(i), arpVolume);
        }
    }
    return Loop(std::move(out), bar * static_cast<float>(chords.size()), name, peak);
}

} // namespace

AudioClip SoundDesign::CardClear() { return Named(Chime(69, 0.08f), "card_clear", 0.7f); }

std::vector<AudioClip> SoundDesign::StreakSteps() {
    // With the streak cue's pitch steps (1, 1.5, 2 per clip) these rise through A4 E5 A5, then B5 F#6 B6.
    return {StreakStepLow(), StreakStepHigh()};
}
AudioClip SoundDesign::StreakStepLow() { return Named(Chime(69, 0.08f), "streak_step_1", 0.7f); }
AudioClip SoundDesign::StreakStepHigh() { return Named(Chime(71 + 12, 0.06f, 0.7f), "streak_step_2", 0.6f); }

AudioClip SoundDesign::StreakReached() {
    AudioClip c = AudioSynth::Arpeggio({N(72), N(76), N(79), N(84)}, 0.07f, 0.12f, BELL, Waveform::Bell);
    c.MixIn(AudioSynth::Noise(0.3f, {0.05f, 0.2f, 0.2f, 0.3f}, NoiseFilter::HighPass, 7000, 0.12f, 11), 0.2f);
    return Named(c, "streak_reached", 0.75f);
}

AudioClip SoundDesign::InvalidMove() {
    AudioClip c = AudioSynth::Tone(N(45), 0.07f, {0.004f, 0.05f, 0.6f, 0.05f}, Waveform::Triangle, 0.8f);
    c.MixIn(AudioSynth::Tone(N(42), 0.09f, {0.004f, 0.05f, 0.6f, 0.07f}, Waveform::Triangle, 0.8f), 0.1f);
    c.MixIn(AudioSynth::Noise(0.04f, TICK, NoiseFilter::LowPass, 900, 0.3f, 5), 0.0f);
    return Named(c, "invalid_move", 0.7f);
}

AudioClip SoundDesign::BoardLayout() {
    AudioClip c;
    // Fourteen flicks start 0.08 seconds apart, the last at 1.04. Brightness cycles every five and
    // gain every three, so a pairing would first come back after 15 and the run ends before that.
    for (int i = 0; i < 14; ++i) c.MixIn(Flick(100 + i, 0.9f + 0.02f * (i % 5)), 0.08f * i, 0.55f + 0.03f * (i % 3));
    c.MixIn(AudioSynth::NoiseSweep(1.0f, {0.2f, 0.3f, 0.5f, 0.2f}, NoiseFilter::BandPass, 900, 2600, 0.2f, 77), 0.0f);
    return Named(c, "board_layout", 0.6f);
}

AudioClip SoundDesign::BoardReveal() {
    AudioClip c = Chime(76, 0.06f, 0.6f);
    c.MixIn(Chime(83, 0.1f, 0.6f), 0.09f);
    return Named(c, "board_reveal", 0.6f);
}

AudioClip SoundDesign::RackLayout() {
    AudioClip c;
    for (int i = 0; i < 7; ++i) c.MixIn(Flick(200 + i), 0.075f * i, 0.6f);
    return Named(c, "rack_layout", 0.6f);
}

AudioClip SoundDesign::RackReveal() {
    AudioClip c = Flick(300, 1.1f);
    c.MixIn(AudioSynth::Tone(N(64), 0.04f, PLUCK, Waveform::Sine, 0.5f), 0.02f, 0.5f);
    return Named(c, "rack_reveal", 0.6f);
}

// Noise and tone both fall, 4200 to 900 and C5 to E4, so the two layers are heard as one backward
// sweep.
AudioClip SoundDesign::Undo() {
    AudioClip c = AudioSynth::NoiseSweep(0.22f, {0.02f, 0.1f, 0.5f, 0.08f}, NoiseFilter::BandPass, 4200, 900, 0.5f, 31);
    c.MixIn(AudioSynth::Sweep(N(72), N(64), 0.16f, SOFT, Waveform::Sine, 0.6f), 0.02f, 0.6f);
    return Named(c, "undo", 0.6f);
}

AudioClip SoundDesign::Deposit() {
    AudioClip c = AudioSynth::Noise(0.03f, {0.001f, 0.02f, 0.2f, 0.04f}, NoiseFilter::LowPass, 1800, 0.6f, 41);
    c.MixIn(AudioSynth::Tone(N(57), 0.03f, TICK, Waveform::Sine, 0.4f), 0.0f);
    return Named(c, "deposit", 0.5f);
}

AudioClip SoundDesign::LayoutCards() {
    AudioClip c;
    for (int i = 0; i < 5; ++i) c.MixIn(Flick(400 + i, 0.8f), 0.05f * i, 0.6f);
    return Named(c, "layout_cards", 0.55f);
}

AudioClip SoundDesign::ConvertCard() {
    AudioClip c = Chime(84, 0.04f, 0.6f);
    c.MixIn(AudioSynth::Noise(0.08f, {0.005f, 0.05f, 0.2f, 0.1f}, NoiseFilter::HighPass, 8000, 0.15f, 43), 0.0f);
    return Named(c, "convert_card", 0.55f);
}

AudioClip SoundDesign::ConversionComplete() {
    AudioClip c = AudioSynth::Chord({N(72), N(76), N(79)}, 0.25f, BELL, Waveform::Bell, 0.7f);
    return Named(c, "conversion_complete", 0.65f);
}

AudioClip SoundDesign::ExtraCards() {
    AudioClip c = AudioSynth::Arpeggio({N(67), N(71), N(74)}, 0.06f, 0.08f, PLUCK, Waveform::Bell);
    c.MixIn(Flick(500), 0.0f, 0.5f);
    return Named(c, "extra_cards", 0.6f);
}

// Both layers climb over the same 0.9 seconds, the noise by three octaves and the tone by two, so
// a change to one duration needs the other changed too.
AudioClip SoundDesign::Tornado() {
    AudioClip c = AudioSynth::NoiseSweep(0.9f, {0.15f, 0.3f, 0.7f, 0.3f}, NoiseFilter::BandPass, 400, 3200, 0.7f, 51);
    c.MixIn(AudioSynth::Sweep(N(48), N(72), 0.9f, {0.2f, 0.3f, 0.5f, 0.3f}, Waveform::Triangle, 0.25f), 0.0f);
    return Named(c, "tornado", 0.6f);
}

AudioClip SoundDesign::Star() {
    AudioClip c = AudioSynth::Arpeggio({N(84), N(88), N(91), N(96)}, 0.05f, 0.1f, BELL, Waveform::Bell);
    c.MixIn(AudioSynth::Noise(0.35f, {0.05f, 0.2f, 0.3f, 0.3f}, NoiseFilter::HighPass, 9000, 0.18f, 61), 0.05f);
    return Named(c, "star", 0.7f);
}

// Two notes, B5 and then E6 at 0.07 seconds. The payout cue is built from this clip, so a change
// here is heard there too.
AudioClip SoundDesign::Coin() {
    AudioClip c = AudioSynth::Tone(N(83), 0.06f, {0.001f, 0.05f, 0.5f, 0.05f}, Waveform::Square, 0.4f);
    c.MixIn(AudioSynth::Tone(N(88), 0.2f, {0.001f, 0.15f, 0.3f, 0.25f}, Waveform::Square, 0.4f), 0.07f);
    return Named(c, "coin", 0.45f);
}

AudioClip SoundDesign::CoinClaimPayout() {
    AudioClip c;
    const AudioClip coin = Coin();
    // One finished coin clip is reused six times, starting 0.09 seconds apart so that the rings
    // overlap, with alternate gains of 0.5 and 0.55.
    for (int i = 0; i < 6; ++i) c.MixIn(coin, 0.09f * i, 0.5f + 0.05f * (i % 2));
    return Named(c, "coin_claim_payout", 0.55f);
}

AudioClip SoundDesign::Claimed() {
    AudioClip c = AudioSynth::Chord({N(67), N(72), N(76)}, 0.12f, PLUCK, Waveform::Bell, 0.7f);
    c.MixIn(AudioSynth::Chord({N(72), N(76), N(79)}, 0.3f, BELL, Waveform::Bell, 0.7f), 0.1f);
    return Named(c, "claimed", 0.65f);
}

AudioClip SoundDesign::WinJingle() {
    AudioClip c = AudioSynth::Arpeggio({N(72), N(76), N(79), N(84)}, 0.12f, 0.14f, PLUCK, Waveform::Bell);
    c.MixIn(AudioSynth::Chord({N(72), N(76), N(79), N(84)}, 0.8f, BELL, Waveform::Bell, 0.8f), 0.5f);
    // The pad's 0.6 second attack is slow, so it swells in under the chord instead of striking
    // with it.
    c.MixIn(AudioSynth::Chord({N(48), N(55)}, 1.0f, PAD, Waveform::Triangle, 0.5f), 0.45f, 0.6f);
    return Named(c, "win_jingle", 0.75f);
}

// A falling C minor line, G4, E flat 4 and C4, then the same chord held an octave lower.
AudioClip SoundDesign::LevelFailed() {
    AudioClip c = AudioSynth::Arpeggio({N(67), N(63), N(60)}, 0.22f, 0.2f, SOFT, Waveform::Triangle);
    c.MixIn(AudioSynth::Chord({N(48), N(51), N(55)}, 0.7f, PAD, Waveform::Sine, 0.5f), 0.55f, 0.7f);
    return Named(c, "level_failed", 0.6f);
}

AudioClip SoundDesign::LogoJingle() {
    AudioClip c = Chime(79, 0.1f);
    c.MixIn(Chime(84, 0.1f), 0.16f);
    c.MixIn(Chime(88, 0.5f), 0.32f);
    c.MixIn(AudioSynth::Chord({N(60), N(67), N(76)}, 0.9f, PAD, Waveform::Triangle, 0.5f), 0.2f, 0.5f);
    return Named(c, "logo_jingle", 0.7f);
}

AudioClip SoundDesign::ButtonTap() {
    AudioClip c = AudioSynth::Tone(N(86), 0.012f, TICK, Waveform::Sine, 0.7f);
    c.MixIn(AudioSynth::Noise(0.008f, TICK, NoiseFilter::BandPass, 3500, 0.3f, 71), 0.0f);
    return Named(c, "button_tap", 0.5f);
}

// Uses the same two notes as the switch-off cue in the opposite order, so the pair should be
// retuned together.
AudioClip SoundDesign::ToggleOn() {
    AudioClip c = AudioSynth::Tone(N(76), 0.03f, PLUCK, Waveform::Sine, 0.6f);
    c.MixIn(AudioSynth::Tone(N(83), 0.05f, PLUCK, Waveform::Sine, 0.6f), 0.06f);
    return Named(c, "toggle_on", 0.5f);
}

AudioClip SoundDesign::ToggleOff() {
    AudioClip c = AudioSynth::Tone(N(83), 0.03f, PLUCK, Waveform::Sine, 0.6f);
    c.MixIn(AudioSynth::Tone(N(76), 0.05f, PLUCK, Waveform::Sine, 0.6f), 0.06f);
    return Named(c, "toggle_off", 0.5f);
}

AudioClip SoundDesign::ViewOpen() {
    AudioClip c = AudioSynth::NoiseSweep(0.16f, {0.03f, 0.08f, 0.4f, 0.08f}, NoiseFilter::BandPass, 900, 4200, 0.4f, 81);
    c.MixIn(AudioSynth::Sweep(N(67), N(74), 0.1f, SOFT, Waveform::Sine, 0.4f), 0.03f, 0.5f);
    return Named(c, "view_open", 0.45f);
}

// Close to a mirror of the opening cue: the noise falls from 4000 to 900 and the tone from D5 to
// G4.
AudioClip SoundDesign::ViewClose() {
    AudioClip c = AudioSynth::NoiseSweep(0.14f, {0.02f, 0.08f, 0.4f, 0.08f}, NoiseFilter::BandPass, 4000, 900, 0.4f, 83);
    c.MixIn(AudioSynth::Sweep(N(74), N(67), 0.09f, SOFT, Waveform::Sine, 0.4f), 0.02f, 0.5f);
    return Named(c, "view_close", 0.45f);
}

AudioClip SoundDesign::Entry() {
    AudioClip c = AudioSynth::Sweep(N(60), N(72), 0.18f, SOFT, Waveform::Triangle, 0.5f);
    c.MixIn(Chime(84, 0.05f, 0.4f), 0.16f, 0.6f);
    return Named(c, "entry", 0.5f);
}

AudioClip SoundDesign::LayoutCharacter() {
    return Named(AudioSynth::Tone(N(91), 0.008f, TICK, Waveform::Triangle, 0.5f), "layout_character", 0.3f);
}

AudioClip SoundDesign::MusicHub() {
    // Cmaj7 - Am7 - Fmaj7 - G6, two seconds a bar: an unhurried 8-second loop.
    return Music({{60, 64, 67, 71}, {57, 60, 64, 67}, {53, 57, 60, 64}, {55, 59, 62, 64}}, 2.0f, {0, 2, 1, 3, 4, 3, 1, 2}, 0.25f,
                 "music_hub", 0.5f, 0.45f);
}

AudioClip SoundDesign::MusicGame() {
    // Dm9 - G13 - Cmaj9 - Am7 at a calmer pace, sparser notes, so it sits under the card sounds.
    return Music({{62, 65, 69, 72, 76}, {55, 59, 64, 65}, {60, 64, 67, 71, 74}, {57, 60, 64, 67}}, 2.4f, {0, -1, 2, 4, -1, 3, 1, -1}, 0.3f,
                 "music_game", 0.42f, 0.35f);
}

// The chords have three notes, so index 3 is the root an octave up: 77 over the first bar. Six
// steps of 0.2 seconds fill the bar.
AudioClip SoundDesign::MusicLevelComplete() {
    // F - G - Em - Am, brighter and quicker: 4.8 seconds.
    return Music({{65, 69, 72}, {67, 71, 74}, {64, 67, 71}, {69, 72, 76}}, 1.2f, {0, 1, 2, 3, 2, 1}, 0.2f, "music_level_complete", 0.5f, 0.5f);
}

// Built once on the first call and returned by reference. It stores function pointers, so no sound
// is made until an entry's function is called. Names must match those the functions give their
// clips, and the flag is true just for the looping music. The streak sequence cannot be an entry,
// since it returns a list; its two clips are entered on their own.
const std::vector<SoundDesign::CatalogueEntry>& SoundDesign::Catalogue() {
    static const std::vector<CatalogueEntry> entries{
        {"card_clear", &CardClear, false},       {"streak_reached", &StreakReached, false},
        {"streak_step_1", &StreakStepLow, false}, {"streak_step_2", &StreakStepHigh, false},
        {"invalid_move", &InvalidMove, false},   {"board_layout", &BoardLayout, false},
        {"board_reveal", &BoardReveal, false},   {"rack_layout", &RackLayout, false},
        {"rack_reveal", &RackReveal, false},     {"undo", &Undo, false},
        {"deposit", &Deposit, false},            {"layout_cards", &LayoutCards, false},
        {"convert_card", &ConvertCard, false},   {"conversion_complete", &ConversionComplete, false},
        {"extra_cards", &ExtraCards, false},     {"tornado", &Tornado, false},
        {"star", &Star, false},                  {"coin", &Coin, false},
        {"coin_claim_payout", &CoinClaimPayout, false}, {"claimed", &Claimed, false},
        {"win_jingle", &WinJingle, false},       {"level_failed", &LevelFailed, false},
        {"logo_jingle", &LogoJingle, false},     {"button_tap", &ButtonTap, false},
        {"toggle_on", &ToggleOn, false},         {"toggle_off", &ToggleOff, false},
        {"view_open", &ViewOpen, false},         {"view_close", &ViewClose, false},
        {"entry", &Entry, false},                {"layout_character", &LayoutCharacter, false},
        {"music_hub", &MusicHub, true},          {"music_game", &MusicGame, true},
        {"music_level_complete", &MusicLevelComplete, true},
    };
    return entries;
}

} // namespace Velmora::Graphics
