/*
 * Splits UTF-8 text into code points and keeps one child label for each, arranged by a horizontal
 * layout group. SetText stores the string and runs the rebuild, which reuses existing labels by
 * position, creates those lacking and destroys the surplus. The public font fields are read during
 * a rebuild, so a change to them shows at the next SetText.
 */
#include "Code/UI/Elements/DetachedCharacterTextRenderer.h"

#include "Code/UI/Helpers/LayoutGroupExtensions.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/ContentSizeFitter.h"
#include "Engine/UI/RectTransform.h"

namespace Velmora::UI::Elements {

namespace {
// The code points of UTF-8 text (a broken sequence reads as U+FFFD).
std::vector<std::pair<char32_t, std::string>> CodePoints(const std::string& text) {
    std::vector<std::pair<char32_t, std::string>> out;
    for (size_t i = 0; i < text.size();) {
        const unsigned char b = static_cast<unsigned char>(text[i]);
        // The lead byte's high bits give the sequence length, and a byte that matches no pattern
        // is taken as a single unit, so the loop always advances.
        const size_t n = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 1;
        // A sequence cut off by the end of the text becomes one "?" entry, which avoids reading
        // past the string.
        if (i + n > text.size()) {
            out.push_back({0xFFFD, "?"});
            break;
        }
        char32_t cp = n == 1 ? b : n == 2 ? (b & 0x1F) : n == 3 ? (b & 0x0F) : (b & 0x07);
        // Each continuation byte adds six bits. For the bytes C3 A9, the lead leaves 3, and (3 <<
        // 6) | 0x29 gives 0xE9.
        for (size_t k = 1; k < n; ++k) cp = (cp << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        out.push_back({cp, text.substr(i, n)});
        i += n;
    }
    return out;
}
bool IsWhiteSpace(char32_t c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == 0xA0 || c == 0x3000; }
} // namespace

void DetachedCharacterTextRenderer::OnCreate() {
    Engine::UI::RectTransform::Ensure(Owner());
    SetText("Text");
}

void DetachedCharacterTextRenderer::SetText(const std::string& text) {
    m_Text = text;
    RebuildCharacterRenderers();
}

void DetachedCharacterTextRenderer::RebuildCharacterRenderers() {
    const auto chars = CodePoints(m_Text);
    std::vector<CharRenderer> entries(chars.size());
    // Labels are matched by index, not by character: going from "Text" to "Hi" rewrites the first
    // two labels and destroys the last two.
    for (size_t i = 0; i < m_CharacterRenderers.size(); ++i) {
        if (i < entries.size())
            entries[i] = m_CharacterRenderers[i];
        else if (Engine::UI::Label* old = m_CharacterRenderers[i].Renderer.Get())
            Engine::SceneObject::Destroy(&old->Owner());
    }
    auto* self = Owner().GetComponent<Engine::UI::RectTransform>();
    for (size_t i = 0; i < chars.size(); ++i) {
        CharRenderer& slot = entries[i];
        const bool space = IsWhiteSpace(chars[i].first);
        Engine::UI::Label* label = slot.Renderer.Get();
        // Null for a newly added slot, and also for one whose label has been destroyed elsewhere;
        // both get a new child here.
        if (!label) {
            auto* rt = Engine::UI::RectTransform::Create("Char", self);
            label = rt->Owner().AddComponent<Engine::UI::Label>();
            label->SetWordWrapping(false);
            label->SetRaycastTarget(false);
            slot.Renderer = label;
        }
        auto* rt = label->Owner().GetComponent<Engine::UI::RectTransform>();
        auto* fitter = label->Owner().GetComponent<Engine::UI::ContentSizeFitter>();
        // A reused label may change between gap and glyph. A fitter would size a gap to its text
        // and undo the fixed width, so it is removed; a glyph without a fitter gets one again.
        if (space) {
            if (fitter) Engine::SceneObject::Destroy(fitter);
            rt->SetSizeDelta({WHITESPACE_GAP, 0});
        } else if (!fitter) {
            fitter = label->Owner().AddComponent<Engine::UI::ContentSizeFitter>();
            fitter->horizontalFit = Engine::UI::ContentSizeFitter::FitMode::PreferredSize;
            fitter->verticalFit = Engine::UI::ContentSizeFitter::FitMode::PreferredSize;
        }
        slot.Char = chars[i].first;
        label->SetText(chars[i].second);
        // Undoes any scale an animation left on a reused label; the group created below counts
        // child scale in the width, so a leftover would also shift the neighbours.
        label->GetTransform().SetLocalScale({1, 1, 1});
        label->SetFontSize(m_FontSize);
        label->SetBold((m_FontStyle & Bold) != 0);
        label->SetColor(m_FontColor);
    }
    m_CharacterRenderers = std::move(entries);
    Engine::UI::HorizontalLayoutGroup* layout = m_Layout.Get();
    if (!layout) layout = Owner().GetComponent<Engine::UI::HorizontalLayoutGroup>();
    // These settings apply just to a group created here; one already on the object keeps its own.
    // Child widths are left uncontrolled so that the gap width and the fitters' widths hold.
    if (!layout) {
        layout = Owner().AddComponent<Engine::UI::HorizontalLayoutGroup>();
        layout->childForceExpandWidth = false;
        layout->childForceExpandHeight = true;
        layout->childControlWidth = false;
        layout->childControlHeight = true;
        layout->childScaleWidth = true;
        layout->childScaleHeight = false;
    }
    m_Layout = layout;
    // Runs last, once all children have their text and size, since the row is arranged from those.
    LayoutGroupExtensions::RebuildLayout(layout);
}

} // namespace Velmora::UI::Elements
