#pragma once
#include <typeinfo>
#include <vector>

#include "Code/Audio/AudioCueSource.h"
#include "Code/Audio/MusicCue.h"
#include "Code/Audio/SFXCue.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"

namespace Velmora::Data {
class SettingsData;
}

namespace Velmora::Audio {

// The scene's one audio handler: plays cues on pooled players, follows the player's sound switches,
// keeps one active music track and cross-fades when it changes.
class AudioHandler : public Engine::Component {
public:
    static constexpr float MUSIC_FADE_OUT_SECONDS = 0.5f;
    static constexpr float MUSIC_FADE_IN_SECONDS = 0.65f;

    // The started handler, or the first one found in the scene.
    static AudioHandler* Instance();
    // The registered settings source (looked up on each use, so a rebuilt registry is followed).
    static Data::SettingsData& SettingsData();

    static bool BeginMusicPlayack(const MusicCue& cue, AudioCueSource*& source);
    static bool BeginSFXPlayback(const SFXCue& cue, AudioCueSource*& source);
    static AudioCueSource* FetchOrCreateAudioCueSource(std::vector<Engine::Handle<AudioCueSource>>& cache);
    static AudioCueSource* CreateAudioCueSource() { return AudioCueSource::Create(); }

    // The first pooled player playing a cue whose exact type is T.
    template <class T>
    static bool FetchCueSourceForCueType(AudioCueSource*& source) {
        source = nullptr;
        auto* handler = Instance();
        if (!handler) return false;
        for (auto& h : handler->m_AudioCueCache) {
            auto* s = h.Get();
            if (s && s->Playing() && s->Cue()) {
                const auto& cue = *s->Cue();
                if (typeid(cue) != typeid(T)) continue;
                source = s;
                return true;
            }
        }
        return false;
    }
    template <class T>
    static bool OfCueType(const AudioCue& cue, const T*& casted) {
        casted = dynamic_cast<const T*>(&cue);
        return casted != nullptr;
    }

    AudioCueSource* ActiveMusicSource() const { return m_ActiveMusicSource.Get(); }
    int PoolSize() const { return static_cast<int>(m_AudioCueCache.size()); }

protected:
    void OnStart() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnUserSettingsChanged(Data::SettingsData& data);

    Engine::Handle<AudioCueSource> m_ActiveMusicSource;
    std::vector<Engine::Handle<AudioCueSource>> m_AudioCueCache;
};

} // namespace Velmora::Audio
