#pragma once
#include <cstdint>

namespace Velmora::Engine::UI {

// Counts changes to what the UI layout reads beyond transforms and object trees: a rect's anchors, pivot,
// position or size, a label's text or settings, an image's sprite. A root canvas lays its tree out again
// only when this, Transform::Changes, SceneObject::TreeChanges or the screen moved since its last pass.
class LayoutChanges {
public:
    static std::uint64_t Count() { return s_count; }
    static void Note() { ++s_count; }

private:
    static inline std::uint64_t s_count = 0;
};

} // namespace Velmora::Engine::UI
