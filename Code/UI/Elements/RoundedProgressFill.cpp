/*
 * Shows progress by resizing the bar's rect instead of cutting its image. SetFillAmount stores the
 * amount, and UpdateFillMaterial then passes it to the bar's own material and has PlaceBar set the
 * width. Without m_FillMaterial the amount is only stored.
 */
#include "Code/UI/Elements/RoundedProgressFill.h"

#include <algorithm>

#include "Code/UI/Helpers/ViewKit.h"
#include "Engine/Core/SceneObject.h"

namespace Velmora::UI::Elements {

Engine::UI::Image* RoundedProgressFill::FillRenderer() {
    if (!m_FillRenderer) m_FillRenderer = Owner().GetComponent<Engine::UI::Image>();
    return m_FillRenderer.Get();
}

void RoundedProgressFill::SetFillAmount(float amount) {
    m_FillAmount = amount;
    UpdateFillMaterial();
}

void RoundedProgressFill::UpdateFillMaterial() {
    if (!m_FillMaterial) return;
    // Each bar writes its own _FillAmount, so it needs a clone; bars from Create all start from
    // the same shared template.
    if (!m_Material) {
        m_Material = m_FillMaterial->Clone();
        m_Material->name = m_FillMaterial->name + " (cloned)";
    }
    Engine::UI::Image* image = FillRenderer();
    if (image && image->Material() != m_Material) image->SetMaterial(m_Material);
    m_Material->SetFloat("_FillAmount", m_FillAmount);
    PlaceBar();
}

void RoundedProgressFill::PlaceBar() {
    Engine::UI::Image* image = FillRenderer();
    auto* rt = Owner().GetComponent<Engine::UI::RectTransform>();
    if (!image || !rt) return;
    // Has to be read before the first resize, because the lines below overwrite the right anchor
    // and offset.
    if (!m_ExtentKnown) {
        m_FullAnchorMax = rt->AnchorMax();
        m_FullOffsetMax = rt->OffsetMax();
        m_ExtentKnown = true;
    }
    const float parentWidth = rt->ParentRect() ? rt->ParentRect()->GetRect().width : 0.0f;
    // The right edge minus the left: a parent 300 wide, anchors 0 and 1 and offsets 4 and -4 give
    // 292.
    const float full = parentWidth * (m_FullAnchorMax.x - rt->AnchorMin().x) + m_FullOffsetMax.x - rt->OffsetMin().x;
    const float height = rt->GetRect().height;
    // With an extent of 292 and a height of 32, half full gives 32 + 260 * 0.5 = 162.
    const float t = std::clamp(m_FillAmount, 0.0f, 1.0f);
    // The round ends need the bar's height: a small fill is a dot, and the rest of the extent is shared out.
    const float width = full <= height ? full * t : height + (full - height) * t;
    image->SetEnabled(t > 0);
    image->SetFillAmount(1);
    // Both anchors now share the left x, so the offsets alone set the width.
    rt->SetAnchors(rt->AnchorMin(), {rt->AnchorMin().x, m_FullAnchorMax.y});
    rt->SetOffsetMax({rt->OffsetMin().x + width, m_FullOffsetMax.y});
}

std::shared_ptr<Engine::UI::UiMaterial> RoundedProgressFill::RoundedFillMaterial() {
    static const auto material = [] {
        auto m = std::make_shared<Engine::UI::UiMaterial>();
        m->name = "RoundedProgressFill";
        return m;
    }();
    return material;
}

RoundedProgressFill* RoundedProgressFill::Create(Engine::UI::RectTransform& track, Engine::Color color, float inset) {
    auto* rt = ViewKit::Box("Fill", &track, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-2 * inset, -2 * inset});
    // Half the bar's height, but at least 4: a track 40 high with an inset of 4 gives 16.
    const float radius = std::max(4.0f, (track.SizeDelta().y - 2 * inset) * 0.5f);
    ViewKit::Panel(rt, color, radius, false)->SetRaycastTarget(false);
    auto* fill = rt->Owner().AddComponent<RoundedProgressFill>();
    // Must come before SetFillAmount, whose first call records the full extent and, at 0, hides
    // the image.
    fill->m_FillMaterial = RoundedFillMaterial();
    fill->SetFillAmount(0);
    return fill;
}

} // namespace Velmora::UI::Elements
