/*
 * Shows the padlock on the front, hides it on the back and fades it through its material instead
 * of the sprite renderer's alpha. With no lock wired, alpha changes have no effect here.
 */
#include "Code/Rendering/Card/LockCardRenderer.h"

#include "Engine/Render/Material.h"

namespace Velmora::Rendering {

void LockCardRenderer::Wire(Engine::SpriteRenderer* lock) {
    m_LockMeshRenderer.Reset(lock);
    if (lock) {
        AddDetail(lock);
        lock->GetMaterial(); // the lock's own material, so its alpha touches no other card
    }
}

void LockCardRenderer::RenderFace() {
    CardEntityRenderer::RenderFace();
    ShowDetails(true);
}

void LockCardRenderer::RenderBack() {
    CardEntityRenderer::RenderBack();
    ShowDetails(false);
}

void LockCardRenderer::ApplyAlpha(float alpha) {
    if (auto* lock = m_LockMeshRenderer.Get()) lock->GetMaterial().SetColor("_Color", Engine::Color{1, 1, 1, alpha});
}

} // namespace Velmora::Rendering
