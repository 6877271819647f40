/*
 * Keeps the sorting layers as one list of names in which a layer's index is both its id and its
 * draw position. Define replaces the whole list, so ids obtained earlier may then name other
 * layers.
 */
#include "Engine/Render/SortingLayers.h"

#include <algorithm>

namespace Velmora::Engine {
namespace {
struct Layers {
    std::vector<std::string> names{SortingLayers::DEFAULT};
    int defaultId = 0;
    int canvasId = 0;
};
// Built on first call, so layer queries work even during static initialisation, before Define has
// run.
Layers& State() {
    static Layers layers;
    return layers;
}
} // namespace

void SortingLayers::Define(const std::vector<std::string>& namesInDrawOrder, std::string_view canvasLayer) {
    Layers next;
    next.names.clear();
    // A repeated name keeps its first place: {"A", "B", "A"} gives A before B.
    for (const auto& name : namesInDrawOrder)
        if (std::find(next.names.begin(), next.names.end(), name) == next.names.end()) next.names.push_back(name);
    auto found = std::find(next.names.begin(), next.names.end(), DEFAULT);
    if (found == next.names.end()) {
        // Inserting shifts the other layers up by one and invalidates iterators, hence the new
        // `found`: {"Back", "Front"} becomes Default 0, Back 1, Front 2.
        next.names.insert(next.names.begin(), DEFAULT);
        found = next.names.begin();
    }
    next.defaultId = static_cast<int>(found - next.names.begin());
    // Searched only after the insertion, so the canvas id counts a "Default" added in front.
    const auto canvas = std::find(next.names.begin(), next.names.end(), canvasLayer);
    next.canvasId = canvas == next.names.end() ? next.defaultId : static_cast<int>(canvas - next.names.begin());
    State() = std::move(next);
}

int SortingLayers::Count() { return static_cast<int>(State().names.size()); }

int SortingLayers::IdOf(std::string_view name) {
    const auto& names = State().names;
    for (int i = 0; i < static_cast<int>(names.size()); ++i)
        if (names[static_cast<size_t>(i)] == name) return i;
    return -1;
}

const std::string& SortingLayers::NameOf(int id) {
    const auto& s = State();
    return id >= 0 && id < Count() ? s.names[static_cast<size_t>(id)] : s.names[static_cast<size_t>(s.defaultId)];
}

int SortingLayers::DefaultId() { return State().defaultId; }
int SortingLayers::CanvasDefaultId() { return State().canvasId; }

int SortingLayers::OrderOf(int id) { return id >= 0 && id < Count() ? id : State().defaultId; }

} // namespace Velmora::Engine
