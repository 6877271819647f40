#pragma once
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Code/Audio/AudioCue.h"
#include "Code/Extensions/TypeExtensions.h"

namespace Velmora::Audio {

// Every cue of the packaged "Audio" folder, loaded on first use and kept for the process.
class AudioCueProvider {
public:
    static constexpr const char* AUDIO_FOLDER = "Audio";
    using CueList = std::vector<std::shared_ptr<AudioCue>>;

    static const CueList& FetchAll();

    template <class T>
    static T& FetchCue() {
        for (auto& cue : FetchAll())
            if (auto* t = dynamic_cast<T*>(cue.get())) return *t;
        throw std::runtime_error("could not fetch AudioHandler.AudioCue of type " + TypeExtensions::ToPrettyType<T>() +
                                 " as there is no instance within the m_Cues collection");
    }
    template <class T>
    static T& FetchCue(const std::string& name) {
        for (auto& cue : FetchAll())
            if (auto* t = dynamic_cast<T*>(cue.get()); t && t->Name == name) return *t;
        throw std::runtime_error("could not find AudioHandler.AudioCue of type " + TypeExtensions::ToPrettyType<T>() +
                                 " named: " + name + " " + "within the m_Cues collection");
    }

    // The packaged cue set: one track of each music kind and the game's sound effects, each naming the
    // clip id the clip bank synthesises.
    static CueList BuiltIn();
    using Loader = std::function<CueList()>;
    // Tests: replace how the cues are loaded (empty: the packaged set) and drop the loaded list.
    static void SetLoaderForTests(Loader loader);
};

} // namespace Velmora::Audio
