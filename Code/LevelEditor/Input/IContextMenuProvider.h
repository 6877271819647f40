#pragma once
#include <vector>

#include "Code/LevelEditor/Views/LevelEditorViewContextMenu.h"

namespace Velmora::LevelEditor {

// An object that offers a menu when it is right-clicked: it fills `items` with its entries (left empty,
// no menu opens).
class IContextMenuProvider {
public:
    virtual ~IContextMenuProvider() = default;
    virtual void ProvideContextItems(std::vector<ContextItem>& items) = 0;
};

} // namespace Velmora::LevelEditor
