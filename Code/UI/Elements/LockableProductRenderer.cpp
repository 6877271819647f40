/*
 * Uses the active state of the locked-look object as the lock itself, with no separate flag, and
 * puts that check in front of the base class's purchase handling. Without that object the product
 * never counts as locked.
 */
#include "Code/UI/Elements/LockableProductRenderer.h"

namespace Velmora::UI::Elements {

bool LockableProductRenderer::Locked() const {
    const Engine::SceneObject* locked = m_RenderStateParentLocked.Get();
    return locked && locked->ActiveInHierarchy();
}

void LockableProductRenderer::SetLocked(bool locked) {
    if (Engine::SceneObject* o = m_RenderStateParentLocked.Get()) o->SetActive(locked);
}

void LockableProductRenderer::SetRenderPurchased(bool purchased) {
    // A product bought is no longer waiting for its turn.
    if (purchased && Locked()) SetLocked(false);
    ProductRenderer::SetRenderPurchased(purchased);
}

void LockableProductRenderer::UIEvent_OnPurchaseButtonPressed() {
    if (Locked()) return;
    ProductRenderer::UIEvent_OnPurchaseButtonPressed();
}

} // namespace Velmora::UI::Elements
