/*
 * Starts music and sound effects on a shared pool of players. Both Begin methods first check the
 * player's setting, then find the handler, take an idle player, give it the cue and play it. Music
 * also tracks the active player, so a new track can fade in while the old one fades out. The
 * handler listens to settings changes from its start until it is disabled.
 */
#include "Code/Audio/AudioHandler.h"

#include "Code/Data/SettingsData.h"
#include "Engine/Core/Scene.h"
#include "Engine/Log/Log.h"

namespace Velmora::Audio {
namespace {
AudioHandler* g_Instance = nullptr;

AudioHandler* RequireHandler() {
    auto* handler = AudioHandler::Instance();
    if (!handler) Engine::Log::Warning("[Audio] no AudioHandler in the scene; the cue is not played");
    return handler;
}
} // namespace

AudioHandler* AudioHandler::Instance() {
    if (g_Instance) return g_Instance;
    return Engine::SceneManager::FindComponent<AudioHandler>();
}

Data::SettingsData& AudioHandler::SettingsData() { return Data::DataSource::OfType<Data::SettingsData>(); }

void AudioHandler::OnStart() {
    g_Instance = this;
    auto& settings = SettingsData().OnSettingsChanged;
    // Removing the old subscription first keeps a repeated start from subscribing twice.
    settings.RemoveAll(this);
    settings.AddKeyed(this, [this](Data::SettingsData& data) { OnUserSettingsChanged(data); });
}

void AudioHandler::OnDisable() { SettingsData().OnSettingsChanged.RemoveAll(this); }

void AudioHandler::OnDestroy() {
    // Another handler may have started since, and its registration must survive this one's
    // destruction.
    if (g_Instance == this) g_Instance = nullptr;
}

void AudioHandler::OnUserSettingsChanged(Data::SettingsData& data) {
    // Switching music off stops the active track; switching it on starts nothing by itself.
    if (!data.MusicEnabled())
        if (auto* active = m_ActiveMusicSource.Get()) active->Stop();
}

AudioCueSource* AudioHandler::FetchOrCreateAudioCueSource(std::vector<Engine::Handle<AudioCueSource>>& cache) {
    // Handles whose player is gone are skipped. A new player is added only when none is idle, so
    // the pool grows to the number of sounds overlapping.
    for (auto& h : cache)
        if (auto* s = h.Get(); s && !s->Playing()) return s;
    auto* created = CreateAudioCueSource();
    cache.emplace_back(created);
    return created;
}

bool AudioHandler::BeginMusicPlayack(const MusicCue& cue, AudioCueSource*& source) {
    source = nullptr;
    // Checked before the handler lookup, so muted music logs no warning.
    if (!SettingsData().MusicEnabled()) return false;
    auto* handler = RequireHandler();
    if (!handler) return false;
    if (!handler->m_ActiveMusicSource.Get())
        handler->m_ActiveMusicSource = Engine::Handle<AudioCueSource>(FetchOrCreateAudioCueSource(handler->m_AudioCueCache));
    auto* active = handler->m_ActiveMusicSource.Get();
    if (active->Playing()) {
        // The requested track is already playing: it carries on undisturbed, and the caller gets
        // false and a null source.
        if (active->Cue() == &cue) return false;
        active->FadeOut(MUSIC_FADE_OUT_SECONDS);
    }
    // A player that is fading out still counts as playing, so this picks another one and the two
    // tracks overlap.
    auto* next = FetchOrCreateAudioCueSource(handler->m_AudioCueCache);
    handler->m_ActiveMusicSource = Engine::Handle<AudioCueSource>(next);
    source = next;
    next->SetCue(cue);
    next->Play();
    // Must follow SetCue and Play, as each of them ends a running fade.
    next->FadeIn(MUSIC_FADE_IN_SECONDS);
    return true;
}

bool AudioHandler::BeginSFXPlayback(const SFXCue& cue, AudioCueSource*& source) {
    source = nullptr;
    if (!SettingsData().SFXEnabled()) return false;
    auto* handler = RequireHandler();
    if (!handler) return false;
    auto* player = FetchOrCreateAudioCueSource(handler->m_AudioCueCache);
    player->SetCue(cue);
    source = player->Play();
    return true;
}

} // namespace Velmora::Audio
