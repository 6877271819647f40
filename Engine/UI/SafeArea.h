#pragma once
#include "Engine/Backend/Input.h"
#include "Engine/Core/Component.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/ILayoutElement.h"
#include "Engine/UI/LayoutChanges.h"
#include "Engine/UI/RectTransform.h"

namespace Velmora::Engine::UI {

// Keeps its rect inside the screen's safe area (Screen::SafeArea: the portrait area less the insets, a
// setting of Screen): anchors follow it, offsets are zero. Put it on a full-screen child of a root canvas.
class SafeArea : public Component, public ILayoutSelfController {
public:
    void SetLayoutHorizontal() override { Apply(); }
    void SetLayoutVertical() override {}

protected:
    void OnCreate() override { RectTransform::Ensure(Owner()); }

private:
    void Apply() {
        auto* rt = Owner().GetComponent<RectTransform>();
        Canvas* canvas = Owner().GetComponentInParent<Canvas>(true);
        if (!rt || !canvas) return;
        Rect area = canvas->RootCanvas()->ScreenArea(), safe = Screen::SafeArea();
        if (area.width <= 0 || area.height <= 0) return;
        rt->SetAnchors({(safe.x - area.x) / area.width, (safe.y - area.y) / area.height},
                       {(safe.xMax() - area.x) / area.width, (safe.yMax() - area.y) / area.height});
        rt->SetSizeDelta({});
        rt->SetAnchoredPosition({});
    }
};

// Stretches its rect from the canvas's area out to the screen's edges: for backdrops, shades and curtains
// that must cover a wide window's sides too, beyond the portrait area the layout keeps to. With a cover
// aspect (width / height, a picture's) the rect keeps that shape and covers the screen, overflowing it in
// one direction, centred. Put it on a child of a root canvas (or of a child that fills the canvas).
class ScreenFill : public Component, public ILayoutSelfController, public ILayoutFields {
public:
    float coverAspect = 0; // 0: the rect is the screen, whatever its shape
    void HashLayoutFields(LayoutFieldHasher& h) const override { h.Add(coverAspect); }

    void SetLayoutHorizontal() override { Apply(); }
    void SetLayoutVertical() override {}

protected:
    void OnCreate() override { RectTransform::Ensure(Owner()); }

private:
    void Apply() {
        auto* rt = Owner().GetComponent<RectTransform>();
        Canvas* canvas = Owner().GetComponentInParent<Canvas>(true);
        if (!rt || !canvas) return;
        Canvas* root = canvas->RootCanvas();
        Rect area = root->ScreenArea();
        float s = root->ScaleFactor();
        if (s <= 0) return;
        float w = static_cast<float>(Screen::Width()), h = static_cast<float>(Screen::Height());
        Rect target{0, 0, w, h};
        if (coverAspect > 0 && h > 0) {
            if (w / h > coverAspect) target = {0, (h - w / coverAspect) / 2, w, w / coverAspect};
            else target = {(w - h * coverAspect) / 2, 0, h * coverAspect, h};
        }
        rt->SetAnchors({0, 0}, {1, 1});
        rt->SetOffsetMin({(target.x - area.x) / s, (target.y - area.y) / s});
        rt->SetOffsetMax({(target.xMax() - area.xMax()) / s, (target.yMax() - area.yMax()) / s});
    }
};

} // namespace Velmora::Engine::UI
