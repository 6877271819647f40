#pragma once
#include "Code/Rendering/Card/CardEntityRenderer.h"

namespace Velmora::Rendering {

// Draws a tornado card: its face sprite only, which it keeps also face down.
class TornadoCardRenderer : public CardEntityRenderer {
protected:
    void ApplyAlpha(float) override {}
    void ApplySortingLayer(int) override {}
    void ApplySortingOrder(int) override {}
};

} // namespace Velmora::Rendering
