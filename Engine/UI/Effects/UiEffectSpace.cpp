/*
 * Composes the local transforms between an object and its root canvas into one matrix.
 */
#include "Engine/UI/Effects/UiEffectSpace.h"

#include <vector>

#include "Engine/UI/Canvas.h"

namespace Velmora::Engine::UI {

Affine2 UiEffectSpace::CanvasFromLocal(const SceneObject& object) {
    std::vector<const SceneObject*> chain;
    for (const SceneObject* o = &object; o; o = o->Parent()) {
        if (auto* c = o->GetComponent<Canvas>(); c && c->IsRootCanvas()) break;
        chain.push_back(o);
    }
    Affine2 m;
    // Outermost first, so a local point passes through its own transform before its ancestors'.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) m = m * Affine2::FromLocal((*it)->GetTransform());
    return m;
}

} // namespace Velmora::Engine::UI
