#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace Velmora::Engine {

// Named sorting layers in one draw order, shared by sprites, meshes and UI canvases. The program defines its
// layers once at start-up, before the render system is installed; until then there is only "Default". A
// layer's id is its place in that list (a lower id draws first), so ids stay the same from run to run.
class SortingLayers {
public:
    static constexpr const char* DEFAULT = "Default";

    // The layers in draw order; "Default" is put first when the list does not name it. Names repeat once.
    // A canvas draws on `canvasLayer` until told otherwise ("Default" when it names no layer of the list).
    static void Define(const std::vector<std::string>& namesInDrawOrder, std::string_view canvasLayer = DEFAULT);
    static int Count();
    // Layer id by name; -1 for an unknown name.
    static int IdOf(std::string_view name);
    // The name of a layer; "Default" for an id that names none.
    static const std::string& NameOf(int id);
    static int DefaultId();
    static int CanvasDefaultId();
    // Draw position of a layer: its place in the order ("Default"'s for an unknown id).
    static int OrderOf(int id);
};

} // namespace Velmora::Engine
