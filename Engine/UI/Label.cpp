/*
 * Turns rich text into positioned glyph quads and draws them. Setters mark the label dirty, and
 * EnsureLayout, which Render and readers such as TextBounds call first, runs Build only when
 * something it depends on has changed. Build parses the text, settles the font size, runs Layout
 * as often as it needs, then cuts, aligns and snaps the result into m_info and m_fit. Render turns
 * that into vertices once per build and submits one mesh for each atlas. PreferredValues calls
 * Layout without touching the built result and keeps its own cache, keyed on m_settingsVersion.
 */
#include "Engine/UI/Label.h"

#include <algorithm>
#include <cmath>

#include "Engine/UI/Canvas.h"
#include "Engine/UI/FontAtlas.h"
#include "Engine/UI/UiTextures.h"

namespace Velmora::Engine::UI {

void Label::SetText(std::string text) {
    if (text == m_text) return;
    m_text = std::move(text);
    // The three marks serve different readers: m_parsedDirty forces a new parse, m_dirty a new
    // Build, and the version bump outdates the cached preferred sizes. A new setter that affects
    // layout has to set the ones that apply.
    m_parsedDirty = true;
    m_dirty = true;
    ++m_settingsVersion;
    LayoutChanges::Note();
}

void Label::SetFontSize(float size) {
    // Layout divides by m_fontSize, so zero must never be stored.
    size = size < 1 ? 1 : size;
    if (size == m_fontSize) return;
    m_fontSize = size;
    // The parser is given the font size, so the parsed characters go stale with it. The auto-size
    // range is not parser input, and its setter leaves this flag alone.
    m_parsedDirty = true;
    m_dirty = true;
    ++m_settingsVersion;
    LayoutChanges::Note();
}

void Label::SetFontSizeRange(float mn, float mx) {
    // Afterwards 1 <= m_sizeMin <= m_sizeMax holds, which the size search in Build relies on.
    m_sizeMin = std::max(1.0f, std::min(mn, mx));
    m_sizeMax = std::max(m_sizeMin, mx);
    m_dirty = true;
    ++m_settingsVersion;
    LayoutChanges::Note();
}

Canvas* Label::OwnCanvas() const {
    const std::uint64_t changes = SceneObject::TreeChanges();
    // The parent search runs again only after the scene tree has changed; a null result is cached
    // as well.
    if (m_canvasAt != changes) {
        m_canvas = Owner().GetComponentInParent<Canvas>(true);
        m_canvasAt = changes;
    }
    return m_canvas;
}

float Label::PixelScale() const {
    float s = std::fabs(GetTransform().LossyScale().y);
    if (Canvas* c = OwnCanvas())
        if (ICanvasCamera* cam = c->RootCanvas()->WorldCamera()) {
            Affine2 m = cam->WorldToScreen();
            // The square root of the determinant is the camera's mean scale over both axes. With a
            // = d = 1.5, b = c = 0 and a label scale of 2, the result is 1.5 * 2 = 3 pixels per
            // unit.
            s *= std::sqrt(std::fabs(m.a * m.d - m.b * m.c));
        }
    // A collapsed scale counts as 1, because Build divides by this value and glyph sizes are
    // multiplied by it.
    return s > 1e-3f ? s : 1.0f;
}

// Places the text with the top of its first line at y = 0 and each line starting at x = 0, with y
// falling below zero; Build moves it into the rect. Sizes are in label units, while atlases are
// fetched at size times scale pixels. A wrapWidth of 0 turns wrapping off. It changes no member,
// so the size and ellipsis searches can call it repeatedly.
Label::Laid Label::Layout(const std::vector<StyledChar>& chars, float size, float wrapWidth, float scale) const {
    Laid out;
    size_t n = chars.size();
    out.chars.resize(n);
    out.glyphMaterial.assign(n, -1);
    out.glyphUvPx.resize(n);
    std::vector<float> adv(n), unit(n);
    std::vector<FontAtlas*> atlasOf(n);
    float baseScale = size / m_fontSize; // tag sizes scale with auto-size
    FontAtlas* baseAtlas = FontAtlas::Get(m_bold, static_cast<int>(std::lround(size * scale)));
    for (size_t i = 0; i < n; ++i) {
        // With a label size of 20 shrunk to 10, baseScale is 0.5 and a character tagged 30 is laid
        // out at 15.
        float cs = chars[i].size > 0 ? chars[i].size * baseScale : size;
        FontAtlas* a = FontAtlas::Get(m_bold || chars[i].bold, static_cast<int>(std::lround(cs * scale)));
        atlasOf[i] = a;
        // Label units per atlas pixel: a 20 unit character from an atlas with a pixel size of 40
        // gives 0.5.
        unit[i] = a ? cs / a->PixelSize() : 0;
        char32_t cp = chars[i].codepoint;
        if (!a || cp == '\n') {
            adv[i] = 0;
            continue;
        }
        adv[i] = a->GetGlyph(cp).advance * unit[i] + m_charSpacing;
        // Kerning needs both glyphs from one atlas. It is stored in the advance of the right-hand
        // character, though it belongs in front of that glyph; the placing loop below separates it
        // again.
        if (i > 0 && atlasOf[i - 1] == a) adv[i] += a->Kerning(chars[i - 1].codepoint, cp) * unit[i];
    }
    // Lines: break at newlines, and with wrapping at the last space (or hyphen) before the overflow.
    std::vector<std::pair<size_t, size_t>> lines; // [start, end)
    size_t start = 0;
    // Setting next to n + 1 marks the end. Empty text still yields one line [0, 0), and a closing
    // newline adds an empty one: "a\n" gives [0, 2) and [2, 2).
    while (start <= n) {
        float x = 0;
        size_t j = start, lastSpace = SIZE_MAX, end = n, next = n + 1;
        for (; j < n; ++j) {
            char32_t cp = chars[j].codepoint;
            if (cp == '\n') {
                end = j + 1;
                next = j + 1;
                break;
            }
            // Spaces never overflow, so they hang past the edge. The j > start test puts at least
            // one character on each line, without which a very narrow width would loop forever.
            if (wrapWidth > 0 && cp != ' ' && x + adv[j] > wrapWidth + 0.01f && j > start) {
                // With advances of 10 and a width of 55, "abc defg" overflows at e (50 + 10) and
                // breaks after the space, giving "abc " and "defg". "abcdefg" has no break point,
                // so it is split after e and brokeWord is set.
                if (lastSpace != SIZE_MAX) {
                    end = lastSpace + 1;
                    next = lastSpace + 1;
                } else {
                    end = j;
                    next = j;
                    out.brokeWord = true;
                }
                break;
            }
            // A line may also end after a hyphen or a slash inside a word (kept on the line).
            if (cp == ' ' || ((cp == '-' || cp == '/') && j > start)) lastSpace = j;
            x += adv[j];
        }
        if (j >= n) {
            end = n;
            next = n + 1;
        }
        lines.push_back({start, end});
        if (next > n) break;
        start = next;
        if (start == n && chars[n - 1].codepoint != '\n') break;
    }
    float y = 0;
    float maxW = 0;
    for (size_t li = 0; li < lines.size(); ++li) {
        auto [s, e] = lines[li];
        LineInfo line;
        line.firstCharacterIndex = static_cast<int>(s);
        // For an empty line this is one less than the first index, so the inclusive loops over its
        // characters do not run.
        line.lastCharacterIndex = static_cast<int>(e) - 1;
        line.characterCount = static_cast<int>(e - s);
        float asc = 0, desc = 0, skip = 0;
        for (size_t i = s; i < e; ++i)
            if (atlasOf[i]) {
                asc = std::max(asc, atlasOf[i]->Ascent() * unit[i]);
                desc = std::min(desc, atlasOf[i]->Descent() * unit[i]);
                skip = std::max(skip, atlasOf[i]->LineSkip() * unit[i]);
            }
        // A line without characters has no metrics of its own and takes those of the base atlas,
        // so blank lines keep their height.
        if (skip == 0 && baseAtlas) {
            float u = size / baseAtlas->PixelSize();
            asc = baseAtlas->Ascent() * u;
            desc = baseAtlas->Descent() * u;
            skip = baseAtlas->LineSkip() * u;
        }
        if (li > 0) y -= skip * m_lineSpacing; // baselines one line skip apart
        // The first baseline lies one ascender below zero. With ascender 8, descender -2, line
        // skip 12 and line spacing 1, two baselines fall at -8 and -20, and the height becomes 22.
        float baseline = li == 0 ? -asc : y;
        if (li == 0) y = baseline;
        float width = 0, x = 0;
        for (size_t i = s; i < e; ++i) {
            x += adv[i];
            // Trailing spaces and newlines do not count towards the width, so centred and
            // right-aligned lines are placed by their ink.
            if (chars[i].codepoint != ' ' && chars[i].codepoint != '\n') width = x;
        }
        line.width = width;
        line.ascender = baseline + asc;
        line.baseline = baseline;
        line.descender = baseline + desc;
        maxW = std::max(maxW, width);
        out.lines.push_back(line);
    }
    out.width = maxW;
    out.height = out.lines.empty() ? 0 : -out.lines.back().descender;
    // Characters at their pen positions (alignment is applied by the caller).
    for (auto& line : out.lines) {
        float x = 0;
        for (int i = line.firstCharacterIndex; i <= line.lastCharacterIndex; ++i) {
            size_t k = static_cast<size_t>(i);
            CharacterInfo& ci = out.chars[k];
            ci.character = chars[k].codepoint;
            ci.index = chars[k].sourceIndex;
            ci.lineNumber = static_cast<int>(&line - out.lines.data());
            ci.baseLine = line.baseline;
            ci.pointSize = unit[k] * (atlasOf[k] ? atlasOf[k]->PixelSize() : 0);
            FontAtlas* a = atlasOf[k];
            // Recovers the kerning by taking the plain advance and spacing off adv. With advance
            // 10, spacing 1 and kerning -2, adv is 9: the pen moves -2, the glyph is placed, then
            // the pen moves 11.
            float kern = adv[k] - (a && ci.character != '\n' ? a->GetGlyph(ci.character).advance * unit[k] + m_charSpacing : 0);
            x += kern;
            if (a) {
                ci.ascender = line.baseline + a->Ascent() * unit[k];
                ci.descender = line.baseline + a->Descent() * unit[k];
                const auto& g = a->GetGlyph(ci.character);
                if (g.rendered) {
                    float x0 = x + g.offsetX * unit[k], top = line.baseline + g.top * unit[k];
                    float x1 = x0 + g.width * unit[k], bottom = top - g.height * unit[k];
                    ci.bottomLeft = {x0, bottom, 0};
                    ci.topLeft = {x0, top, 0};
                    ci.topRight = {x1, top, 0};
                    ci.bottomRight = {x1, bottom, 0};
                    auto mi = std::find(out.atlases.begin(), out.atlases.end(), a);
                    // Atlases are listed in order of first use by a drawn glyph, and glyphMaterial
                    // is the index into that list; -1 means the character has no quad.
                    if (mi == out.atlases.end()) {
                        out.atlases.push_back(a);
                        mi = out.atlases.end() - 1;
                    }
                    out.glyphMaterial[k] = static_cast<int>(mi - out.atlases.begin());
                    out.glyphUvPx[k] = {static_cast<float>(g.x), static_cast<float>(g.y), static_cast<float>(g.width),
                                        static_cast<float>(g.height)};
                } else {
                    // A character without a bitmap collapses to a point at the pen, so it has a
                    // position but no area.
                    ci.bottomLeft = ci.topLeft = ci.topRight = ci.bottomRight = {x, line.baseline, 0};
                }
            }
            x += adv[k] - kern;
            ci.xAdvance = x;
        }
    }
    return out;
}

bool Label::NeedsLayout() const {
    if (m_dirty) return true;
    auto* rt = Rect();
    if (rt && !(rt->GetRect() == m_layoutRect)) return true;
    if (PixelScale() != m_layoutScale) return true;
    // Stored v coordinates were divided by the atlas height, so they are wrong once that height
    // changes.
    for (size_t i = 0; i < m_materials.size(); ++i)
        if (m_materials[i]->Height() != m_atlasHeights[i]) return true;
    return false;
}

void Label::EnsureLayout() {
    if (NeedsLayout()) Build();
}

void Label::ForceMeshUpdate() { Build(); }

void Label::Build() {
    if (m_parsedDirty) {
        m_parsed = RichText::Parse(m_text, m_rich, m_fontSize);
        m_parsedDirty = false;
    }
    auto* rt = Rect();
    Engine::Rect r = rt ? rt->GetRect() : Engine::Rect{};
    float scale = PixelScale();
    // Never below 1, because Layout reads 0 as no wrapping.
    float wrap = m_wrap ? std::max(1.0f, r.width) : 0.0f;
    float size = m_fontSize;
    if (m_autoSize) {
        float lo = m_sizeMin, hi = m_sizeMax;
        auto fits = [&](float s) {
            Laid l = Layout(m_parsed, s, wrap, scale);
            return l.height <= r.height + 0.01f && l.width <= r.width + 0.01f && !l.brokeWord;
        };
        // The largest size is tried first. If it fails, eight halvings narrow the range, from 32
        // units to 0.125 for example, and the result is rounded down to a quarter: 17.9 becomes
        // 17.75. If no tried size fits, the search ends at the minimum and the text may still
        // overflow.
        if (fits(hi)) size = hi;
        else {
            for (int i = 0; i < 8; ++i) {
                float mid = (lo + hi) / 2;
                if (fits(mid)) lo = mid;
                else hi = mid;
            }
            size = std::floor(lo * 4) / 4;
        }
    }
    m_effectiveSize = size;
    Laid laid = Layout(m_parsed, size, wrap, scale);
    const std::vector<StyledChar>* used = &m_parsed;
    std::vector<StyledChar> cut;
    auto fitsRect = [&](const Laid& l) {
        return l.height <= r.height + 0.01f && (m_wrap || l.width <= r.width + 0.01f);
    };
    if (m_overflow == Overflow::Ellipsis && !m_parsed.empty() && !fitsRect(laid)) {
        // The longest prefix that fits with an ellipsis after it (styled like the last kept character).
        auto withEllipsis = [&](size_t keep) {
            std::vector<StyledChar> v(m_parsed.begin(), m_parsed.begin() + static_cast<long>(keep));
            while (!v.empty() && (v.back().codepoint == ' ' || v.back().codepoint == '\n')) v.pop_back();
            // With nothing kept, the ellipsis takes the style of the first character, which exists
            // because the branch needs non-empty parsed text.
            StyledChar e = keep > 0 ? m_parsed[keep - 1] : m_parsed[0];
            e.codepoint = U'\u2026';
            v.push_back(e);
            return v;
        };
        size_t lo = 0, hi = m_parsed.size();
        while (lo < hi) {
            // Rounds up because lo moves to mid: with lo 3 and hi 4, rounding down would give 3
            // again and never finish. Ending at 0 leaves the ellipsis alone, even if that does not
            // fit either.
            size_t mid = (lo + hi + 1) / 2;
            if (fitsRect(Layout(withEllipsis(mid), size, wrap, scale))) lo = mid;
            else hi = mid - 1;
        }
        cut = withEllipsis(lo);
        used = &cut;
        laid = Layout(cut, size, wrap, scale);
    }

    // Alignment inside the rect.
    int a = static_cast<int>(m_alignment);
    // Reads the alignment as a three by three grid: the remainder picks left, centre or right and
    // the quotient top, middle or bottom. A value of 5 is right and middle.
    int h = a % 3, v = a / 3;
    // The y that Layout's zero line moves to. With yMax 100, rect height 40 and text height 20,
    // middle gives 90. Text taller than the rect sticks out equally above and below.
    float top = v == 0 ? r.yMax() : v == 1 ? r.yMax() - (r.height - laid.height) / 2 : r.y + laid.height;
    m_info = TextInfo{};
    m_fit = TextFit{};
    m_fit.brokenWord = laid.brokeWord;
    m_fit.cut = used != &m_parsed;
    m_info.characterCount = static_cast<int>(laid.chars.size());
    m_info.lineCount = static_cast<int>(laid.lines.size());
    m_info.meshInfo.resize(laid.atlases.size());
    for (auto& line : laid.lines) {
        float dx = h == 0 ? r.x : h == 1 ? r.x + (r.width - line.width) / 2 : r.xMax() - line.width;
        Vector3 off{dx, top, 0};
        line.ascender += top;
        line.baseline += top;
        line.descender += top;
        for (int i = line.firstCharacterIndex; i <= line.lastCharacterIndex; ++i) {
            auto& ci = laid.chars[static_cast<size_t>(i)];
            ci.bottomLeft += off;
            ci.topLeft += off;
            ci.topRight += off;
            ci.bottomRight += off;
            ci.baseLine += top;
            ci.ascender += top;
            ci.descender += top;
            ci.xAdvance += dx;
            if (laid.glyphMaterial[static_cast<size_t>(i)] >= 0) {
                // Glyph bitmaps land on whole target pixels (with the origin snapped when drawing), so
                // the atlas is sampled one texel per pixel and letters keep a steady baseline.
                Vector3 snap{std::round(ci.bottomLeft.x * scale) / scale - ci.bottomLeft.x,
                             std::round(ci.bottomLeft.y * scale) / scale - ci.bottomLeft.y, 0};
                // All four corners take the same shift, so the quad keeps its size. At scale 2, an
                // x of 10.3 is pixel 20.6, rounds to 21 and becomes 10.5.
                ci.bottomLeft += snap;
                ci.topLeft += snap;
                ci.topRight += snap;
                ci.bottomRight += snap;
            }
        }
    }
    bool inkAny = false;
    Vector2 ink0{1e30f, 1e30f}, ink1{-1e30f, -1e30f};
    for (size_t i = 0; i < laid.chars.size(); ++i) {
        auto& ci = laid.chars[i];
        const StyledChar& sc = (*used)[i];
        // A colour tag replaces the label's colour, but its alpha is multiplied by the label's, so
        // fading the label fades tagged text too.
        ci.color = sc.color ? Color{sc.color->r, sc.color->g, sc.color->b, sc.color->a * m_color.a} : m_color;
        int m = laid.glyphMaterial[i];
        // The limit hides characters only after they are laid out, so raising it reveals text
        // without moving any.
        ci.isVisible = m >= 0 && static_cast<int>(i) < m_maxVisible;
        if (ci.isVisible && m_overflow == Overflow::Truncate) {
            // Characters of lines below the rect, or past its right edge without wrapping, are cut.
            const LineInfo& line = laid.lines[static_cast<size_t>(ci.lineNumber)];
            bool below = line.descender < r.y - 0.01f;
            bool right = !m_wrap && ci.topRight.x > r.xMax() + 0.01f;
            ci.isVisible = !below && !right;
            if (m >= 0 && !ci.isVisible) m_fit.cut = true;
        }
        // Characters held back only by m_maxVisible still count as ink, so the fit is judged for
        // the full text during a gradual reveal. Truncated ones do not count.
        if (m >= 0 && (ci.isVisible || static_cast<int>(i) >= m_maxVisible)) {
            inkAny = true;
            ink0 = {std::min(ink0.x, ci.bottomLeft.x), std::min(ink0.y, ci.bottomLeft.y)};
            ink1 = {std::max(ink1.x, ci.topRight.x), std::max(ink1.y, ci.topRight.y)};
        }
        if (!ci.isVisible) continue;
        ci.materialIndex = m;
        MeshInfo& mesh = m_info.meshInfo[static_cast<size_t>(m)];
        // Read before the four corners are appended, so it is the index of the quad's first
        // vertex.
        ci.vertexIndex = mesh.VertexCount();
        FontAtlas* atlas = laid.atlases[static_cast<size_t>(m)];
        Vector4 uv = laid.glyphUvPx[i];
        float aw = static_cast<float>(atlas->Width()), ah = static_cast<float>(atlas->Height());
        float u0 = uv.x / aw, v0 = uv.y / ah, u1 = (uv.x + uv.z) / aw, v1 = (uv.y + uv.w) / ah;
        mesh.vertices.insert(mesh.vertices.end(), {ci.bottomLeft, ci.topLeft, ci.topRight, ci.bottomRight});
        // In the atlas v grows downwards while label y grows upwards, so the bottom corners take
        // v1 and the top ones v0.
        mesh.uvs.insert(mesh.uvs.end(), {Vector2{u0, v1}, Vector2{u0, v0}, Vector2{u1, v0}, Vector2{u1, v1}});
        mesh.colors.insert(mesh.colors.end(), {ci.color, ci.color, ci.color, ci.color});
    }
    if (inkAny) {
        // Glyphs are snapped to whole pixels and DejaVu's accents and descenders reach a little past a
        // line box sized by eye: a small margin keeps such text counted as fitting.
        const float tol = 0.5f + 0.04f * size + 1.0f / scale;
        m_fit.tooWide = ink0.x < r.x - tol || ink1.x > r.xMax() + tol;
        m_fit.tooTall = ink0.y < r.y - tol || ink1.y > r.yMax() + tol;
    }
    m_info.characterInfo = std::move(laid.chars);
    m_info.lineInfo = std::move(laid.lines);
    m_materials = laid.atlases;
    m_atlasHeights.clear();
    for (auto* at : m_materials) m_atlasHeights.push_back(at->Height());
    // Records what this layout was built for; NeedsLayout compares against it.
    m_layoutRect = r;
    m_layoutScale = scale;
    m_dirty = false;
    m_vertexDirty = true;
    // Raised last, with the new state stored and m_dirty cleared, so a listener can call the
    // readers without starting another Build.
    TextLaidOut.Raise();
}

std::string Label::TextFit::Describe() const {
    std::string s;
    auto add = [&](bool on, const char* what) {
        if (!on) return;
        if (!s.empty()) s += ", ";
        s += what;
    };
    add(tooWide, "wider than its rect");
    add(tooTall, "taller than its rect");
    add(brokenWord, "broken inside a word");
    add(cut, "cut short");
    return s.empty() ? "fits" : s;
}

int Label::VisibleCharacterCount() {
    EnsureLayout();
    int n = 0;
    // Characters without a bitmap are never visible, so they are not counted.
    for (auto& c : m_info.characterInfo) n += c.isVisible ? 1 : 0;
    return n;
}

Vector2 Label::PreferredValues() {
    auto* rt = Rect();
    return PreferredValues(m_text, m_wrap && rt ? rt->GetRect().width : 0.0f);
}

Vector2 Label::PreferredValues(const std::string& text, float width) {
    bool own = text == m_text;
    float scale = PixelScale();
    // Unwrapped and wrapped results have separate slots, so the horizontal and vertical layout
    // passes do not push each other out.
    PrefCache& cache = m_prefCache[width > 0 ? 1 : 0];
    // Only the label's own text is cached; any other string is parsed and measured each time.
    if (own && cache.version == m_settingsVersion && cache.width == width && cache.scale == scale) return cache.value;
    if (own && m_parsedDirty) {
        m_parsed = RichText::Parse(m_text, m_rich, m_fontSize);
        // Clearing this does not cost Build its update: m_dirty stays set, and Build then uses the
        // characters parsed here.
        m_parsedDirty = false;
    }
    Vector2 value = ComputePreferred(own ? m_parsed : RichText::Parse(text, m_rich, m_fontSize), width, scale);
    if (own) cache = {m_settingsVersion, width, scale, value};
    return value;
}

Vector2 Label::ComputePreferred(const std::vector<StyledChar>& parsed, float width, float scale) const {
    // An auto-sized label asks for room at its largest size, not at the size it was last shrunk
    // to.
    float size = m_autoSize ? m_sizeMax : m_fontSize;
    Laid unwrapped = Layout(parsed, size, 0, scale);
    float height = unwrapped.height;
    // Only the height depends on the given width; the preferred width is that of the unwrapped
    // text.
    if (width > 0) height = Layout(parsed, size, width, scale).height;
    return {unwrapped.width, height};
}

Engine::Rect Label::TextBounds() {
    EnsureLayout();
    bool any = false;
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    for (auto& c : m_info.characterInfo) {
        if (!c.isVisible) continue;
        // The first visible character seeds the bounds, since starting from zero would pull in the
        // origin. With nothing visible the rect is empty at zero.
        if (!any) {
            x0 = c.bottomLeft.x;
            y0 = c.bottomLeft.y;
            x1 = c.topRight.x;
            y1 = c.topRight.y;
            any = true;
        }
        x0 = std::min(x0, c.bottomLeft.x);
        y0 = std::min(y0, c.bottomLeft.y);
        x1 = std::max(x1, c.topRight.x);
        y1 = std::max(y1, c.topRight.y);
    }
    return Engine::Rect::MinMax(x0, y0, x1, y1);
}

void Label::CalculateLayoutInputHorizontal() { m_prefWidth = PreferredValues(m_text, 0).x; }

void Label::CalculateLayoutInputVertical() {
    auto* rt = Rect();
    // Uses the rect's width as it stands, so the height is right only if the width has been
    // settled before this call.
    m_prefHeight = PreferredValues(m_text, m_wrap && rt ? rt->GetRect().width : 0.0f).y;
}

void Label::Render(UiRenderer& renderer, const DrawState& state) {
    EnsureLayout();
    if (m_vertexDirty) {
        m_drawMeshes.assign(m_info.meshInfo.size(), UiMesh{});
        for (size_t m = 0; m < m_info.meshInfo.size(); ++m) {
            const MeshInfo& mi = m_info.meshInfo[m];
            UiMesh& out = m_drawMeshes[m];
            size_t quads = mi.vertices.size() / 4;
            for (size_t q = 0; q < quads; ++q) {
                UiVertex v[4];
                for (size_t k = 0; k < 4; ++k) {
                    size_t i = q * 4 + k;
                    v[k] = UiVertex{mi.vertices[i].XY(), i < mi.colors.size() ? mi.colors[i] : m_color,
                                    i < mi.uvs.size() ? mi.uvs[i] : Vector2{}};
                }
                out.AddQuad(v[0], v[1], v[2], v[3]);
            }
        }
        m_vertexDirty = false;
    }
    // The tint is applied at submit and not stored in the vertices, so a change to it needs no new
    // build.
    Color tint = EffectiveTint();
    DrawState snapped = state;
    // Only without rotation or skew can the origin be moved to a whole pixel: an x of 100.3 shifts
    // by -0.3. Build snapped the glyphs relative to the origin, so both steps are needed for them
    // to land on pixels.
    if (state.toWorld.b == 0 && state.toWorld.c == 0) {
        Vector2 o = state.toWorld.Apply({0, 0});
        snapped.toWorld.tx += std::round(o.x) - o.x;
        snapped.toWorld.ty += std::round(o.y) - o.y;
    }
    for (size_t m = 0; m < m_drawMeshes.size() && m < m_materials.size(); ++m) {
        FontAtlas* a = m_materials[m];
        TextureId tex = UiTextures::ResolveCoverage(renderer.Context(), a->SourceId(), a->Width(), a->Height(),
                                                    a->Version(), a->Coverage().data());
        renderer.Submit(tex, m_drawMeshes[m], snapped, tint);
    }
}

} // namespace Velmora::Engine::UI
