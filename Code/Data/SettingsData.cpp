/*
 * Keeps the sound settings and announces each change. Setters store the value and then go through
 * one shared step that raises the event and saves. Loading writes the switches directly, so it
 * raises no event and saves nothing.
 */
#include "Code/Data/SettingsData.h"

#include "Code/Data/SavedValues.h"
#include "Engine/Log/Log.h"
#include "Engine/Platform/Prefs.h"

namespace Velmora::Data {

void SettingsData::SetMusicEnabled(bool value) { m_MusicEnabled = value; Changed(); }
void SettingsData::SetSFXEnabled(bool value) { m_SFXEnabled = value; Changed(); }
void SettingsData::SetMusicVolume(float value) { m_MusicVolume = value; Changed(); }
void SettingsData::SetSFXVolume(float value) { m_SFXVolume = value; Changed(); }

void SettingsData::Changed() {
    // Handlers run before the save and already see the new value.
    if (!OnSettingsChanged.Empty()) OnSettingsChanged.Raise(*this);
    Save();
}

namespace {
// A switch text that reads as neither true nor false (never written by the game) keeps the default,
// switched on, with a warning.
bool LoadSwitch(const char* key) {
    const std::string text = Engine::Prefs::GetString(key, "true");
    if (auto b = SavedValues::ParseBool(text)) return *b;
    Engine::Log::Warning(std::string("[SettingsData] unreadable switch text under ") + key + "; using true");
    return true;
}
} // namespace

Engine::Coroutine SettingsData::Load(const Config::ConfigSource*) {
    m_MusicEnabled = LoadSwitch(SAVE_ID_MUSIC_ENABLED);
    m_SFXEnabled = LoadSwitch(SAVE_ID_SFX_ENABLED);
    // Both switches are set before this wait; the volumes are not loaded and keep their current
    // values.
    co_await Engine::NextFrame{};
}

// A volume change also ends here, but only rewrites the two switches.
void SettingsData::Save() {
    Engine::Prefs::SetString(SAVE_ID_MUSIC_ENABLED, SavedValues::BoolText(m_MusicEnabled));
    Engine::Prefs::SetString(SAVE_ID_SFX_ENABLED, SavedValues::BoolText(m_SFXEnabled));
}

} // namespace Velmora::Data
