#pragma once
#include "Code/Data/DataSource.h"
#include "Engine/Core/Event.h"

namespace Velmora::Data {

// The player's two sound switches (saved) and the two volumes (kept for the run only). Every setter
// raises OnSettingsChanged and saves, also when the value does not change.
class SettingsData : public DataSource, public ILoadable, public ISaveable {
public:
    static constexpr const char* SAVE_ID_MUSIC_ENABLED = "VLData_SettingsMusicEnabled";
    static constexpr const char* SAVE_ID_SFX_ENABLED = "VLData_SettingsSFXEnabled";

    using SettingsDataEvent = Engine::Event<SettingsData&>;
    SettingsDataEvent OnSettingsChanged;

    bool MusicEnabled() const { return m_MusicEnabled; }
    void SetMusicEnabled(bool value);
    bool SFXEnabled() const { return m_SFXEnabled; }
    void SetSFXEnabled(bool value);
    float MusicVolume() const { return m_MusicVolume; }
    void SetMusicVolume(float value);
    float SFXVolume() const { return m_SFXVolume; }
    void SetSFXVolume(float value);

    Engine::Coroutine Load(const Config::ConfigSource* configSource) override;
    void Save() override;

private:
    void Changed();
    float m_MusicVolume = 1.0f;
    bool m_MusicEnabled = true;
    float m_SFXVolume = 1.0f;
    bool m_SFXEnabled = true;
};

} // namespace Velmora::Data
