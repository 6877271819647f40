/*
 * Moves a label's finished vertices onto a half sine wave each time the label lays its text out.
 * OnCreate ties Bend to the label's TextLaidOut event, and Apply forces a new layout instead of
 * bending directly, so that Bend starts from fresh, flat vertices. Bend measures the visible text,
 * then lifts and rotates each character's quad and hands the vertices back to the label.
 */
#include "Code/UI/Elements/CurvedText.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Engine/Core/SceneObject.h"

namespace Velmora::UI::Elements {

using Engine::Vector3;

void CurvedText::OnCreate() {
    m_TextComponent = Owner().GetComponent<Engine::UI::Label>();
    if (Engine::UI::Label* label = m_TextComponent.Get()) {
        label->TextLaidOut.AddKeyed(this, [this] { Bend(); });
    }
}

void CurvedText::Apply() {
    if (!m_TextComponent) m_TextComponent = Owner().GetComponent<Engine::UI::Label>();
    if (Engine::UI::Label* label = m_TextComponent.Get()) label->ForceMeshUpdate(); // bent as it is laid out
}

void CurvedText::Bend() {
    Engine::UI::Label* label = m_TextComponent.Get();
    if (!label) return;
    if (m_Bending) return; // a layout asked for while bending is bent by this pass
    m_Bending = true;
    // Clears the flag on whichever return or exception leaves Bend; a flag left set would stop all
    // later bending.
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{m_Bending};
    Engine::UI::TextInfo& info = label->GetTextInfo();
    if (info.characterInfo.empty()) return;
    // The text bounds, from the laid-out characters (asking the label would lay it out again).
    float minX = 0, maxX = 0;
    bool any = false;
    for (const auto& c : info.characterInfo) {
        if (!c.isVisible) continue;
        minX = any ? std::min(minX, c.bottomLeft.x) : c.bottomLeft.x;
        maxX = any ? std::max(maxX, c.topRight.x) : c.topRight.x;
        any = true;
    }
    const float width = maxX - minX;
    // The width is a divisor below, so text with no visible extent is left flat.
    if (!any || width <= 0) return;
    const float curve = m_CurveAmount * CURVE_MULTIPLIER;
    constexpr float pi = std::numbers::pi_v<float>;
    for (const auto& c : info.characterInfo) {
        if (!c.isVisible || c.materialIndex >= static_cast<int>(info.meshInfo.size())) continue;
        std::vector<Vector3>& v = info.meshInfo[static_cast<size_t>(c.materialIndex)].vertices;
        const size_t first = static_cast<size_t>(c.vertexIndex);
        if (first + 3 >= v.size()) continue;
        // The pivot lies on the baseline, halfway between two opposite corners of the quad, so
        // letters of different heights tilt about the same line.
        const Vector3 mid{(v[first].x + v[first + 2].x) / 2, c.baseLine, 0};
        // x0 is the character's place along the text, from 0 to 1, and x1 is a point slightly
        // further on that gives the slope. With amount 1, a character at x0 = 0.5 rises by 100 *
        // sin(pi / 2) = 100 units, while one at 0 stays down.
        const float x0 = (mid.x - minX) / width, x1 = x0 + 0.0005f;
        const float y0 = curve * std::sin(pi * x0), y1 = curve * std::sin(pi * x1);
        const Engine::Vector2 tangent{minX + width * x1 - mid.x, y1 - y0};
        float angle = 0;
        if (tangent.Length() >= 0.00001f) {
            // The clamp keeps rounding from pushing the cosine outside acos's range, which would
            // give NaN. acos cannot tell up from down, so a falling slope is mirrored: 30 degrees
            // becomes 330.
            angle = std::acos(std::clamp(tangent.x / tangent.Length(), -1.0f, 1.0f)) * 180 / pi;
            if (tangent.y <= 0) angle = 360 - angle;
        }
        const float r = angle * pi / 180, cs = std::cos(r), sn = std::sin(r);
        for (size_t k = first; k < first + 4; ++k) {
            const Vector3 p = v[k] - mid;
            // The quad turns about the pivot first and y0 is added afterwards, so the lift is
            // straight up, not along the tilted axis.
            v[k] = Vector3{p.x * cs - p.y * sn, p.x * sn + p.y * cs + y0, p.z} + mid;
        }
    }
    label->UpdateVertexData();
}

} // namespace Velmora::UI::Elements
