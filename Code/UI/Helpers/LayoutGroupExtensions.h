#pragma once
#include "Engine/UI/LayoutGroup.h"
#include "Engine/UI/LayoutRebuilder.h"
#include "Engine/UI/RectTransform.h"

namespace Velmora::UI {

class LayoutGroupExtensions {
public:
    // Lays the group's rect out at once; an absent group is ignored.
    static void RebuildLayout(Engine::UI::LayoutGroup* layout) {
        if (!layout) return;
        if (auto* rt = layout->Owner().GetComponent<Engine::UI::RectTransform>())
            Engine::UI::LayoutRebuilder::ForceRebuildLayoutImmediate(*rt);
    }
};

} // namespace Velmora::UI
