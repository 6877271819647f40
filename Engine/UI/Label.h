#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/ILayoutElement.h"
#include "Engine/UI/LayoutChanges.h"
#include "Engine/UI/RichText.h"
#include "Engine/UI/TextInfo.h"

namespace Velmora::Engine::UI {

class FontAtlas;

// Rich text on DejaVu Sans. Sizes are canvas units; glyphs are rendered at the canvas's pixel scale so text
// stays sharp. The laid-out characters and their quads (TextInfo) can be read after ForceMeshUpdate,
// changed in place, and drawn as changed after UpdateVertexData; any change of text or settings lays the
// text out anew.
class Label : public Graphic, public ILayoutElement {
public:
    // What happens to text that does not fit the rect: drawn outside it, cut with "…", or cut off.
    enum class Overflow { Overflow, Ellipsis, Truncate };
    Overflow GetOverflow() const { return m_overflow; }
    void SetOverflow(Overflow o) { Change(m_overflow, o); }

    const std::string& Text() const { return m_text; }
    void SetText(std::string text);
    float FontSize() const { return m_fontSize; }
    void SetFontSize(float size);
    bool Bold() const { return m_bold; }
    void SetBold(bool b) { Change(m_bold, b); }
    TextAnchor Alignment() const { return m_alignment; }
    void SetAlignment(TextAnchor a) { Change(m_alignment, a); }
    bool WordWrapping() const { return m_wrap; }
    void SetWordWrapping(bool w) { Change(m_wrap, w); }
    bool RichTextEnabled() const { return m_rich; }
    void SetRichText(bool r) {
        m_parsedDirty = m_parsedDirty || r != m_rich;
        Change(m_rich, r);
    }
    float LineSpacing() const { return m_lineSpacing; }
    void SetLineSpacing(float s) { Change(m_lineSpacing, s); }
    float CharacterSpacing() const { return m_charSpacing; }
    void SetCharacterSpacing(float s) { Change(m_charSpacing, s); }
    // Auto-size picks the largest size in [min, max] at which the text fits the rect without a line broken
    // inside a word; when none does, the smallest.
    bool AutoSize() const { return m_autoSize; }
    void SetAutoSize(bool a) { Change(m_autoSize, a); }
    float FontSizeMin() const { return m_sizeMin; }
    float FontSizeMax() const { return m_sizeMax; }
    void SetFontSizeRange(float mn, float mx);
    // The size used by the last layout (differs from FontSize with auto-size).
    float EffectiveFontSize() { EnsureLayout(); return m_effectiveSize; }
    // Characters at or after this index are hidden (typewriter effects). Negative counts as zero.
    int MaxVisibleCharacters() const { return m_maxVisible; }
    void SetMaxVisibleCharacters(int n) { Change(m_maxVisible, n < 0 ? 0 : n); }

    // Number of characters (tags excluded, spaces included) and of those drawn with a quad.
    int CharacterCount() { EnsureLayout(); return m_info.characterCount; }
    int VisibleCharacterCount();
    // Size of the text unwrapped (width) and wrapped to the rect's width (height).
    Vector2 PreferredValues();
    Vector2 PreferredValues(const std::string& text, float width);
    // Bounds of the drawn quads in local space.
    Engine::Rect TextBounds();

    // How the last layout sat in the rect. Glyph ink is measured (not line boxes), with a tolerance of a
    // few hundredths of the font size, so text sized to its rect by eye counts as fitting.
    struct TextFit {
        bool tooWide = false;    // ink left or right of the rect
        bool tooTall = false;    // ink above or below the rect
        bool brokenWord = false; // wrapping had to break a line inside a word
        bool cut = false;        // the ellipsis or truncation hid part of the text
        bool Fits() const { return !tooWide && !tooTall && !brokenWord && !cut; }
        std::string Describe() const;
    };
    const TextFit& Fit() { EnsureLayout(); return m_fit; }

    // Lays out now (discarding vertex edits) and returns the result.
    void ForceMeshUpdate();
    TextInfo& GetTextInfo() { EnsureLayout(); return m_info; }
    // Draws the (edited) vertex arrays of TextInfo from now on.
    void UpdateVertexData() { m_vertexDirty = true; }
    // Raised after every layout, which replaces the vertex arrays: effects that edit the geometry apply
    // their edits again here (before the label draws).
    Event<> TextLaidOut;
    // The glyph atlas that the quads of meshInfo[materialIndex] sample (white, coverage in alpha); null when
    // out of range. Effects that draw over the text (shine) use it to follow the glyph shapes.
    FontAtlas* MaterialAtlas(int materialIndex) {
        EnsureLayout();
        return materialIndex >= 0 && materialIndex < static_cast<int>(m_materials.size())
                   ? m_materials[static_cast<size_t>(materialIndex)]
                   : nullptr;
    }

    void Render(UiRenderer& renderer, const DrawState& state) override;
    Vector2 NativeSize() const override { return const_cast<Label*>(this)->PreferredValues(); }
    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    float PreferredWidth() const override { return m_prefWidth; }
    float PreferredHeight() const override { return m_prefHeight; }
    float MinWidth() const override { return 0; }
    float MinHeight() const override { return 0; }

private:
    struct Laid {
        std::vector<CharacterInfo> chars;
        std::vector<LineInfo> lines;
        std::vector<FontAtlas*> atlases;
        std::vector<int> glyphMaterial; // per char
        std::vector<Vector4> glyphUvPx;  // per char: atlas x, y, w, h
        float width = 0, height = 0;
        bool brokeWord = false; // a line ended inside a word
    };
    template <class T>
    void Change(T& field, T value) {
        if (field == value) return;
        field = value;
        m_dirty = true;
        ++m_settingsVersion;
        LayoutChanges::Note();
    }
    float PixelScale() const;
    Canvas* OwnCanvas() const;
    Laid Layout(const std::vector<StyledChar>& chars, float size, float wrapWidth, float scale) const;
    Vector2 ComputePreferred(const std::vector<StyledChar>& parsed, float width, float scale) const;
    void EnsureLayout();
    void Build();
    bool NeedsLayout() const;

    std::string m_text;
    float m_fontSize = 36;
    bool m_bold = false;
    TextAnchor m_alignment = TextAnchor::UpperLeft;
    bool m_wrap = true, m_rich = true, m_autoSize = false;
    float m_lineSpacing = 1.0f, m_charSpacing = 0.0f;
    float m_sizeMin = 18, m_sizeMax = 72;
    int m_maxVisible = 99999;
    Overflow m_overflow = Overflow::Overflow;

    std::vector<StyledChar> m_parsed;
    bool m_parsedDirty = true;
    TextInfo m_info;
    TextFit m_fit;
    std::vector<FontAtlas*> m_materials;
    std::vector<int> m_atlasHeights;
    Engine::Rect m_layoutRect{};
    float m_layoutScale = 0;
    float m_effectiveSize = 36;
    bool m_vertexDirty = true;
    std::vector<UiMesh> m_drawMeshes;
    float m_prefWidth = 0, m_prefHeight = 0;
    // The nearest canvas as last found, and SceneObject::TreeChanges() then (layout asks for it per label).
    mutable Canvas* m_canvas = nullptr;
    mutable std::uint64_t m_canvasAt = ~std::uint64_t{0};
    // Preferred sizes of the label's own text, kept until a setting, the text or the pixel scale changes.
    std::uint64_t m_settingsVersion = 1;
    struct PrefCache {
        std::uint64_t version = 0;
        float width = -1, scale = 0;
        Vector2 value;
    } m_prefCache[2];
};

} // namespace Velmora::Engine::UI
