#pragma once
#include "Code/UI/Elements/ProductRenderer.h"

namespace Velmora::UI::Elements {

// A product that must be bought in order: while locked it has its own look and ignores presses.
class LockableProductRenderer : public ProductRenderer {
public:
    Engine::Handle<Engine::SceneObject> m_RenderStateParentLocked;

    bool Locked() const;
    void SetLocked(bool locked);

    void SetRenderPurchased(bool purchased) override;
    void UIEvent_OnPurchaseButtonPressed() override;
};

} // namespace Velmora::UI::Elements
