/*
 * Puts the extra card's "+N" label and decor on screen. Wire registers both as details for
 * sorting, while alpha goes to each one directly; a null one is skipped.
 */
#include "Code/Rendering/Card/ExtraCardRenderer.h"

#include "Code/Rendering/Card/CardSpriteLibrary.h"

namespace Velmora::Rendering {

void ExtraCardRenderer::Wire(Engine::SpriteRenderer* countLabel, Engine::SpriteRenderer* decor) {
    m_CountLabel.Reset(countLabel);
    m_DecorRenderer.Reset(decor);
    if (countLabel) AddDetail(countLabel);
    if (decor) AddDetail(decor);
}

void ExtraCardRenderer::RenderCount(int count) {
    // The text is stored even with no label wired: 3 gives "+3".
    m_CountText = "+" + std::to_string(count);
    if (auto* label = m_CountLabel.Get()) label->SetSprite(CardSpriteLibrary::Get().CountLabel(m_CountText));
}

void ExtraCardRenderer::ApplyAlpha(float alpha) {
    if (auto* r = m_CountLabel.Get()) r->SetAlpha(alpha);
    if (auto* r = m_DecorRenderer.Get()) r->SetAlpha(alpha);
}

} // namespace Velmora::Rendering
