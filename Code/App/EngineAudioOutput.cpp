/*
 * Plays the game's cues through the engine's pooled audio sources. Clip turns an id into a
 * synthesised sound and caches it; Play puts that clip on an acquired source and hands back a
 * voice number. Later calls go through Find, which gives a voice only while its source still plays
 * the clip it was started with. The pool can reuse a source, so an entry in the voice map alone
 * does not prove that the sound is still the caller's.
 */
#include "Code/App/EngineAudioOutput.h"

#include "Code/Audio/SoundDesign.h"
#include "Engine/Audio/AudioSystem.h"

namespace Velmora {
namespace {
// The cue clip ids and the synthesised sounds that voice them.
const std::map<std::string, std::string>& SoundFor() {
    static const std::map<std::string, std::string> table = {
        {"music.hub", "music_hub"},
        {"music.game", "music_game"},
        {"music.level_complete", "music_level_complete"},
        {"sfx.logo_jingle", "logo_jingle"},
        {"sfx.button_click", "button_tap"},
        {"sfx.card_clear", "card_clear"},
        {"sfx.card_deal", "board_layout"},
        {"sfx.card_flip", "board_reveal"},
        {"sfx.rack_draw", "rack_reveal"},
        {"sfx.undo", "undo"},
        {"sfx.wild_card", "convert_card"},
        {"sfx.lock_open", "conversion_complete"},
        {"sfx.level_complete", "win_jingle"},
        {"sfx.level_failed", "level_failed"},
        {"sfx.coin", "coin"},
        {"sfx.star", "star"},
        {"sfx.reward", "coin_claim_payout"},
        {"sfx.streak_1", "streak_step_1"},
        {"sfx.streak_2", "streak_step_2"},
        {"sfx.streak_reached", "streak_reached"},
        {"sfx.toggle_on", "toggle_on"},
        {"sfx.toggle_off", "toggle_off"},
        {"sfx.invalid_move", "invalid_move"},
    };
    return table;
}
} // namespace

std::shared_ptr<const Engine::AudioClip> EngineAudioOutput::Clip(const Audio::AudioClipId& id) const {
    if (id.empty()) return nullptr;
    if (auto it = m_Clips.find(id); it != m_Clips.end()) return it->second;
    // An id missing from the table is tried as a sound's own name: sfx.button_click becomes
    // button_tap, while button_tap itself stays as it is.
    std::string sound = id;
    if (auto s = SoundFor().find(id); s != SoundFor().end()) sound = s->second;
    std::shared_ptr<const Engine::AudioClip> made;
    // A backend that plays nothing (headless runs) keeps only each sound's length: the music loops' samples
    // are megabytes nobody hears.
    const bool samples = Engine::AudioSystem::Main().Backend().NeedsSamples();
    for (auto& entry : Audio::SoundDesign::Catalogue())
        if (entry.name == sound)
            made = std::make_shared<const Engine::AudioClip>(samples ? entry.make() : entry.make().LengthOnly());
    // A null result is stored too, so an unknown id searches the catalogue only once.
    m_Clips[id] = made;
    return made;
}

EngineAudioOutput::VoiceId EngineAudioOutput::Play(const Audio::AudioClipId& id, float volume, float pitch, bool loop) {
    auto clip = Clip(id);
    // Voice 0 means nothing was started; real voices count up from 1, since m_Next is raised
    // before use.
    if (!clip) return 0;
    // Voices whose sound has ended give their source back to the pool.
    std::erase_if(m_Voices, [](auto& v) { return !v.second.source->IsPlaying(); });
    Engine::AudioSource& source = Engine::AudioSystem::Main().Acquire();
    source.SetClip(clip);
    source.SetVolume(volume);
    source.SetPitch(pitch);
    source.SetLoop(loop);
    source.Play();
    VoiceId voice = ++m_Next;
    // The clip is kept beside the source so that Find can notice when the pool has given the
    // source to another sound.
    m_Voices[voice] = {&source, clip};
    return voice;
}

EngineAudioOutput::Voice* EngineAudioOutput::Find(VoiceId voice) {
    auto it = m_Voices.find(voice);
    if (it == m_Voices.end()) return nullptr;
    // A source that stopped may already play another voice's clip.
    if (!it->second.source->IsPlaying() || it->second.source->Clip() != it->second.clip) return nullptr;
    return &it->second;
}
const EngineAudioOutput::Voice* EngineAudioOutput::Find(VoiceId voice) const {
    return const_cast<EngineAudioOutput*>(this)->Find(voice);
}

void EngineAudioOutput::Stop(VoiceId voice) {
    // Find keeps a stale voice from stopping another clip that now uses the same source; the map
    // entry goes either way.
    if (auto* v = Find(voice)) v->source->Stop();
    m_Voices.erase(voice);
}
void EngineAudioOutput::SetVolume(VoiceId voice, float volume) {
    if (auto* v = Find(voice)) v->source->SetVolume(volume);
}
void EngineAudioOutput::SetPitch(VoiceId voice, float pitch) {
    if (auto* v = Find(voice)) v->source->SetPitch(pitch);
}
bool EngineAudioOutput::IsPlaying(VoiceId voice) const { return Find(voice) != nullptr; }
float EngineAudioOutput::ClipLength(const Audio::AudioClipId& id) const {
    auto c = Clip(id);
    // Unknown and empty ids have a length of 0.
    return c ? c->Length() : 0.0f;
}

} // namespace Velmora
