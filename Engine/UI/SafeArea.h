#pragma once
#include "Engine/Backend/Input.h"
#include "Engine/Core/Component.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/ILayoutElement.h"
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

// Stretches its rect from the canvas's area out to the screen's edges: for shades and curtains that must
// cover a wide window's sides too, beyond the portrait area the layout keeps to.
class ScreenFill : public Component, public ILayoutSelfController {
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
        Canvas* root = canvas->RootCanvas();
        Rect area = root->ScreenArea();
        float s = root->ScaleFactor();
        if (s <= 0) return;
        float w = static_cast<float>(Screen::Width()), h = static_cast<float>(Screen::Height());
        rt->SetAnchors({0, 0}, {1, 1});
        rt->SetOffsetMin({-area.x / s, -area.y / s});
        rt->SetOffsetMax({(w - area.xMax()) / s, (h - area.yMax()) / s});
    }
};

} // namespace Velmora::Engine::UI
