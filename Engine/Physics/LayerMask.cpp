/*
 * Translates between layer numbers and names by searching a small fixed table. Names must match
 * exactly, case included; an unknown name gives -1 and an unnamed number, such as 3, an empty
 * string.
 */
#include "Engine/Physics/LayerMask.h"

namespace Velmora::Engine {
namespace {
struct Named {
    int layer;
    const char* name;
};
constexpr Named NAMES[] = {{0, "Default"}, {1, "TransparentFX"}, {2, "Ignore Raycast"}, {4, "Water"}, {5, "UI"}};
} // namespace

int LayerMask::NameToLayer(std::string_view name) {
    for (auto& n : NAMES)
        if (name == n.name) return n.layer;
    return -1;
}

const char* LayerMask::LayerToName(int layer) {
    for (auto& n : NAMES)
        if (n.layer == layer) return n.name;
    return "";
}
} // namespace Velmora::Engine
