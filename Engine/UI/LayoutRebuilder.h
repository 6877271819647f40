#pragma once
#include "Engine/UI/LayoutUtility.h"
#include "Engine/UI/RectTransform.h"

namespace Velmora::Engine::UI {

// Runs the layout of a subtree: horizontal inputs (children first), horizontal controllers (parents first),
// then the same for the vertical axis, so a wrapping label's height follows its new width.
class LayoutRebuilder {
public:
    static void ForceRebuildLayoutImmediate(RectTransform& root);
    static void Rebuild(RectTransform& root) { ForceRebuildLayoutImmediate(root); }
};

} // namespace Velmora::Engine::UI
