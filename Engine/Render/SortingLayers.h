#pragma once
#include <string>
#include <string_view>

namespace Velmora::Engine {

// Named sorting layers in one fixed draw order, shared by sprites, meshes and UI canvases. Ids never change
// (they may be saved); a lower index draws first.
class SortingLayers {
public:
    static constexpr const char* NAMES[] = {"Background", "Default", "GAME.CARD.BOARD", "GAME.CARD.RACKED",
                                            "GAME.CARD.CLEARED", "GAME.CARD.PATH", "Foreground", "UI_1", "UI_2",
                                            "UI_3"};
    static constexpr int COUNT = static_cast<int>(sizeof(NAMES) / sizeof(NAMES[0]));
    // Layer id by name; -1 for an unknown name.
    static int IdOf(std::string_view name) {
        for (int i = 0; i < COUNT; ++i)
            if (name == NAMES[i]) return i;
        return -1;
    }
    static const char* NameOf(int id) { return id >= 0 && id < COUNT ? NAMES[id] : "Default"; }
    // Draw position of a layer: its index in the fixed order.
    static int OrderOf(int id) { return id >= 0 && id < COUNT ? id : 1; }
};

} // namespace Velmora::Engine
