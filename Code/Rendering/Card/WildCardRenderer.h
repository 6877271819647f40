#pragma once
#include "Code/Rendering/Card/CardEntityRenderer.h"

namespace Velmora::Rendering {

// Draws a wild card: its face sprite only, which it keeps also face down.
class WildCardRenderer : public CardEntityRenderer {
protected:
    void ApplyAlpha(float) override {}
    void ApplySortingLayer(int) override {}
    void ApplySortingOrder(int) override {}
};

} // namespace Velmora::Rendering
