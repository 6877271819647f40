#pragma once
#include <string>
#include <vector>

#include "Engine/Audio/AudioClip.h"

namespace Velmora::Graphics {

// The game's sounds, synthesised. One function per cue the game plays; each returns a new clip
// (a few milliseconds of work; music loops take longer), so a sound bank makes them once at start-up.
// One-shots are short and soft; the music clips are seamless loops.
class SoundDesign {
public:
    // Card play.
    static Engine::AudioClip CardClear();          // a soft chime: also the first streak step
    static std::vector<Engine::AudioClip> StreakSteps(); // the streak cue's clip sequence, lowest first
    static Engine::AudioClip StreakStepLow();      // StreakSteps()[0]
    static Engine::AudioClip StreakStepHigh();     // StreakSteps()[1]
    static Engine::AudioClip StreakReached();      // a streak milestone
    static Engine::AudioClip InvalidMove();        // the wiggle of a refused card
    static Engine::AudioClip BoardLayout();        // the board deal: a run of card flicks (~1.2 s)
    static Engine::AudioClip BoardReveal();        // the first cards turn face up
    static Engine::AudioClip RackLayout();         // the rack deal (~0.6 s)
    static Engine::AudioClip RackReveal();         // drawing a card from the rack
    static Engine::AudioClip Undo();
    static Engine::AudioClip Deposit();            // a card landing on a pile
    static Engine::AudioClip LayoutCards();        // the remaining rack cards gather at a level's end
    static Engine::AudioClip ConvertCard();        // a gathered card turns into coins
    static Engine::AudioClip ConversionComplete();
    static Engine::AudioClip ExtraCards();         // an extra card deals its cards
    static Engine::AudioClip Tornado();

    // Rewards and results.
    static Engine::AudioClip Star();
    static Engine::AudioClip Coin();
    static Engine::AudioClip CoinClaimPayout();    // a shower of coins
    static Engine::AudioClip Claimed();
    static Engine::AudioClip WinJingle();
    static Engine::AudioClip LevelFailed();
    static Engine::AudioClip LogoJingle();

    // Interface.
    static Engine::AudioClip ButtonTap();
    static Engine::AudioClip ToggleOn();
    static Engine::AudioClip ToggleOff();
    static Engine::AudioClip ViewOpen();
    static Engine::AudioClip ViewClose();
    static Engine::AudioClip Entry();              // a character or panel enters
    static Engine::AudioClip LayoutCharacter();    // one letter of a typed text

    // Music: gentle loops.
    static Engine::AudioClip MusicHub();
    static Engine::AudioClip MusicGame();
    static Engine::AudioClip MusicLevelComplete();

    struct CatalogueEntry {
        std::string name;
        Engine::AudioClip (*make)();
        bool music;
    };
    // Every cue by name ("card_clear", "music_hub", ...), for tools and sound banks.
    static const std::vector<CatalogueEntry>& Catalogue();
};

} // namespace Velmora::Graphics
