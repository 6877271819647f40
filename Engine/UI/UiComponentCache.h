#pragma once
#include <cstdint>
#include <vector>

#include "Engine/Core/SceneObject.h"

namespace Velmora::Engine::UI {

class RectTransform;
class Canvas;
class RectMask;
class CanvasGroup;
class Graphic;
class ILayoutElement;
class ILayoutController;
class ILayoutIgnorer;

// The UI roles of an object's live components, found once and reused while the component list is
// unchanged (checked by instance ids, which are never reused). Layout and drawing visit every element
// every frame, and finding components by type each time dominated their cost.
struct UiRoles {
    std::vector<std::uint64_t> ids; // per component: its id, or 0 when destroyed
    RectTransform* rect = nullptr;
    Canvas* canvas = nullptr;
    RectMask* mask = nullptr;
    std::vector<CanvasGroup*> groups;
    std::vector<Graphic*> graphics;
    std::vector<ILayoutElement*> elements;
    std::vector<ILayoutController*> controllers; // self controllers first
    // The components behind `elements` and `controllers`, index for index (a layout pass skips disabled ones).
    std::vector<Component*> elementComponents, controllerComponents;
    std::vector<ILayoutIgnorer*> ignorers;
    long long frame = 0;
};

class UiComponentCache {
public:
    static const UiRoles& Of(const SceneObject& object);
    static void Clear();
};

} // namespace Velmora::Engine::UI
