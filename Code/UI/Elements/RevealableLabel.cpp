/*
 * Scales each character's quad about its centre and plays that scaling as a timed reveal. A layout
 * triggers OnTextLaidOut, which copies the unscaled vertices and then applies the stored scales to
 * the live ones. SetTitle marks the text as new so its scales start at 0, and RevealRoutine later
 * raises them frame by frame through ScaleCharMesh. Since the scales outlive a layout, a layout in
 * the middle of a reveal keeps the progress made.
 */
#include "Code/UI/Elements/RevealableLabel.h"

#include <algorithm>

#include "Engine/Core/SceneObject.h"
#include "Engine/Time/Time.h"

namespace Velmora::UI::Elements {

using Engine::Vector3;

void RevealableLabel::OnCreate() {
    m_TextComponent = Owner().GetComponent<Engine::UI::Label>();
    if (Engine::UI::Label* label = m_TextComponent.Get()) {
        label->TextLaidOut.AddKeyed(this, [this] { OnTextLaidOut(); });
    }
}

std::string RevealableLabel::Title() const {
    const Engine::UI::Label* label = m_TextComponent.Get();
    return label ? label->Text() : std::string();
}

Engine::UI::TextInfo* RevealableLabel::TextInfo() {
    Engine::UI::Label* label = m_TextComponent.Get();
    return label ? &label->GetTextInfo() : nullptr;
}

void RevealableLabel::SetTitle(const std::string& title) {
    Engine::UI::Label* label = m_TextComponent.Get();
    if (!label) return;
    // Set before the text changes, so that whichever call below causes the layout already sees it.
    m_NewTitle = true;
    label->SetText(title);
    label->ForceMeshUpdate(); // lays out now; the new characters start at scale 0 (OnTextLaidOut)
}

void RevealableLabel::OnTextLaidOut() {
    Engine::UI::Label* label = m_TextComponent.Get();
    if (!label || m_Applying) return; // a layout asked for while applying is handled by this pass
    m_Applying = true;
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{m_Applying};
    // The copy has to be taken before ApplyScales writes to the live vertices; taken afterwards,
    // it would hold characters already shrunk, and a scale of 0 could not be grown back.
    BuildSourceVertexCache();
    const size_t count = label->GetTextInfo().characterInfo.size();
    if (m_NewTitle) m_Scales.assign(count, 0.0f);
    // Used up by one layout, so the next layout of the same title keeps the scales reached so far.
    m_NewTitle = false;
    // Text set by other means than a title shows the characters it adds.
    m_Scales.resize(count, 1.0f);
    ApplyScales();
}

void RevealableLabel::BuildSourceVertexCache() {
    m_VertexSourceCache.clear();
    Engine::UI::TextInfo& info = m_TextComponent->GetTextInfo();
    for (const auto& c : info.characterInfo) {
        // Characters with the same material share one vertex array, so the first visible one
        // copies it for all of them.
        if (!c.isVisible || m_VertexSourceCache.count(c.materialIndex)) continue;
        if (c.materialIndex >= 0 && c.materialIndex < static_cast<int>(info.meshInfo.size()))
            m_VertexSourceCache[c.materialIndex] = info.meshInfo[static_cast<size_t>(c.materialIndex)].vertices;
    }
}

void RevealableLabel::ApplyScales() {
    // The vertices are sent to the label once after the loop, not once per character.
    for (size_t i = 0; i < m_Scales.size(); ++i) ScaleCharMesh(static_cast<int>(i), m_Scales[i], false);
    if (Engine::UI::Label* label = m_TextComponent.Get()) label->UpdateVertexData();
}

void RevealableLabel::ScaleCharMesh(int index, float scale, bool rebuild) {
    Engine::UI::Label* label = m_TextComponent.Get();
    if (!label) return;
    Engine::UI::TextInfo& info = label->GetTextInfo();
    if (index < 0 || index >= static_cast<int>(info.characterInfo.size())) return;
    // Recorded before the visibility test, so the value is kept for the next layout even if
    // nothing is drawn now.
    if (static_cast<size_t>(index) < m_Scales.size()) m_Scales[static_cast<size_t>(index)] = scale;
    const auto& c = info.characterInfo[static_cast<size_t>(index)];
    if (!c.isVisible) return;
    auto source = m_VertexSourceCache.find(c.materialIndex);
    if (source == m_VertexSourceCache.end() || c.materialIndex >= static_cast<int>(info.meshInfo.size())) return;
    std::vector<Vector3>& live = info.meshInfo[static_cast<size_t>(c.materialIndex)].vertices;
    const size_t v = static_cast<size_t>(c.vertexIndex);
    if (v + 3 >= live.size() || v + 3 >= source->second.size()) return;
    const std::vector<Vector3>& src = source->second;
    const Vector3 centre = (src[v] + src[v + 2]) * 0.5f;
    // Computed from the cached vertices, so repeated calls don't compound. A corner 10 units from
    // the centre lands 5 away at scale 0.5, and at 0 the whole quad collapses onto its centre.
    for (size_t k = 0; k < 4; ++k) live[v + k] = centre + (src[v + k] - centre) * scale;
    if (rebuild) label->UpdateVertexData();
}

void RevealableLabel::Reveal(float delay, float duration) { StartCoroutine(RevealRoutine(delay, duration)); }

Engine::Coroutine RevealableLabel::RevealRoutine(float delay, float duration) {
    co_await Engine::WaitSeconds(delay);
    // Read after the delay, so the reveal works on the text laid out by then.
    Engine::UI::TextInfo* info = TextInfo();
    const int count = info ? static_cast<int>(info->characterInfo.size()) : 0;
    // The share counts spaces too, but the clock below runs over visible characters alone: 10
    // characters with one space over 1 second get 0.1 each, and the reveal ends after 0.9.
    const float charDuration = count > 0 ? duration / static_cast<float>(count) : 0.0f;
    // One clock for the whole title: the j-th visible character grows over [j, j + 1) × charDuration.
    std::vector<int> visible;
    for (int i = 0; i < count; ++i)
        if (info->characterInfo[static_cast<size_t>(i)].isVisible) visible.push_back(i);
    const float total = charDuration * static_cast<float>(visible.size());
    float elapsed = 0;
    size_t first = 0; // characters before this one have fully grown
    while (first < visible.size()) {
        co_await Engine::NextFrame{};
        // Capped at the total, so a long frame ends the reveal exactly at its end.
        elapsed = std::min(elapsed + Engine::Time::DeltaTime(), total);
        const bool over = elapsed >= total;
        for (size_t j = first; j < visible.size(); ++j) {
            const float start = charDuration * static_cast<float>(j);
            // Start times rise with j, so once one character has not begun, none after it has
            // either.
            if (elapsed < start && !over) break;
            // The last step forces 1 so rounding cannot leave a character short of full size; a
            // zero duration also lands here and avoids the division.
            const float t = over || charDuration <= 0 ? 1.0f : std::min((elapsed - start) / charDuration, 1.0f);
            ScaleCharMesh(visible[j], m_CharacterScalingInterpolation.Evaluate(t), false);
            // Moves on past characters that are done. With 0.1 each and 0.25 elapsed, characters 0
            // and 1 finish, first becomes 2, and character 2 is at t = 0.5.
            if (t >= 1.0f && j == first) ++first;
        }
        if (Engine::UI::Label* label = m_TextComponent.Get()) label->UpdateVertexData();
    }
    // Releases those waiting on WaitForReveal; a title with no visible characters gets here
    // straight after the delay.
    m_Revealed = true;
}

} // namespace Velmora::UI::Elements
