#pragma once
#include "Engine/Core/Component.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Render/DrawChanges.h"

namespace Velmora::Engine::UI {

// Alpha, interactability and raycast blocking for a whole subtree. Groups multiply down the tree unless a
// group ignores its parents.
class CanvasGroup : public Component {
public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    float Alpha() const { return alpha; }
    void SetAlpha(float a) {
        float v = a < 0 ? 0 : a > 1 ? 1 : a;
        if (v != alpha) DrawChanges::Note();
        alpha = v;
    }

    // Whether the groups on `object` and above allow interaction.
    static bool AllowsInteraction(const SceneObject& object);
    // Whether the groups on `object` and above let raycasts hit it.
    static bool AllowsRaycasts(const SceneObject& object);

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    // The objects that hold a group, so the walks up the tree ask for components only where there are some.
    static bool Holds(const SceneObject* object);
    const SceneObject* m_counted = nullptr;
};

} // namespace Velmora::Engine::UI
