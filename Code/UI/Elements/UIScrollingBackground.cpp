/*
 * Tiles and scrolls a raw image through its UV rect: the offset is its origin, the repeat its
 * size. The repeat is computed on enabling, not per frame, so a later change of rect, texture or
 * multiplier needs a call of ComputeRepeat.
 */
#include "Code/UI/Elements/UIScrollingBackground.h"

#include "Engine/Core/SceneObject.h"
#include "Engine/Time/Time.h"
#include "Engine/UI/RectTransform.h"

namespace Velmora::UI::Elements {

void UIScrollingBackground::OnEnable() {
    if (!m_Image) m_Image = Owner().GetComponent<Engine::UI::RawImage>();
    ComputeRepeat();
    ApplyUv();
}

void UIScrollingBackground::ComputeRepeat() {
    Engine::UI::RawImage* image = m_Image.Get();
    if (!image || !image->Texture()) return;
    auto* rt = Owner().GetComponent<Engine::UI::RectTransform>();
    if (!rt) return;
    const Engine::Vector2 size = rt->GetRect().Size();
    const Engine::Vector2 texture = image->Texture()->Size();
    if (texture.x <= 0 || texture.y <= 0) return;
    // A rect 1024 wide over a texture 256 wide repeats 4 times, or 8 with a multiplier of 2. The
    // early returns above keep the previous repeat, at first 1 by 1.
    m_Repeat = {size.x / texture.x * m_PixelsPerUnitMultiplier, size.y / texture.y * m_PixelsPerUnitMultiplier};
}

void UIScrollingBackground::OnUpdate() {
    m_Offset += m_Scroll * Engine::Time::DeltaTime();
    ApplyUv();
}

void UIScrollingBackground::ApplyUv() {
    if (Engine::UI::RawImage* image = m_Image.Get()) image->SetUvRect({m_Offset.x, m_Offset.y, m_Repeat.x, m_Repeat.y});
}

} // namespace Velmora::UI::Elements
