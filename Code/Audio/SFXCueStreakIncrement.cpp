/*
 * Plays a streak sound that climbs through a prepared list of clip and pitch pairs. The setters
 * only empty that list, and the next play rebuilds it from the current settings. Each play writes
 * the chosen clip and pitch into the cue itself before handing it to AudioHandler.
 */
#include "Code/Audio/SFXCueStreakIncrement.h"

#include <algorithm>
#include <stdexcept>

#include "Code/Audio/AudioHandler.h"
#include "Engine/Log/Log.h"

namespace Velmora::Audio {
namespace {
constexpr const char* NOT_SUPPORTED =
    "SFXCueStreakIncrement expects 'Invoke(int streak, int total)' to be used as method of invokation";
}

bool SFXCueStreakIncrement::Invoke(AudioCueSource*&) { throw std::logic_error(NOT_SUPPORTED); }
void SFXCueStreakIncrement::Invoke() { throw std::logic_error(NOT_SUPPORTED); }

void SFXCueStreakIncrement::SetClipSequence(std::vector<AudioClipId> clips) {
    m_ClipSequence = std::move(clips);
    m_PitchedSequence.clear();
}
void SFXCueStreakIncrement::SetPitchVariantsPerClip(int value) {
    m_PitchVariantsPerClip = value;
    m_PitchedSequence.clear();
}
void SFXCueStreakIncrement::SetPitchVariation(float value) {
    m_PitchVariation = value;
    m_PitchedSequence.clear();
}

void SFXCueStreakIncrement::Generate() {
    m_PitchedSequence.clear();
    for (const auto& clip : m_ClipSequence)
        for (int j = 0; j <= m_PitchVariantsPerClip; ++j)
            m_PitchedSequence.push_back({clip, 1.0f + m_PitchVariation * static_cast<float>(j)});
}

void SFXCueStreakIncrement::Invoke(int, int total) {
    // A negative count is floored at 0 before the cast, which would otherwise turn it into a huge
    // size.
    const size_t expected = m_ClipSequence.size() * static_cast<size_t>(std::max(m_PitchVariantsPerClip + 1, 0));
    if (m_PitchedSequence.empty() || m_PitchedSequence.size() != expected) Generate();
    if (m_PitchedSequence.empty()) {
        Engine::Log::Warning("[Audio] streak cue '" + Name + "' has no clips to play");
        return;
    }
    const int last = static_cast<int>(m_PitchedSequence.size()) - 1;
    // With the default settings two clips give 6 entries: total 4 picks index 3, the second clip
    // at pitch 1.0, and total 9 stays at index 5.
    const auto& entry = m_PitchedSequence[static_cast<size_t>(std::clamp(total - 1, 0, last))];
    SetClip(entry.Clip);
    SetPitch(entry.Pitch);
    AudioCueSource* source = nullptr;
    AudioHandler::BeginSFXPlayback(*this, source);
}

} // namespace Velmora::Audio
