#pragma once
#include "Engine/Backend/Input.h"
#include "Engine/Core/Component.h"
#include "Engine/UI/ILayoutElement.h"
#include "Engine/UI/RectTransform.h"

namespace Velmora::Engine::UI {

// Keeps its rect inside the screen's safe area: anchors follow the insets (a setting of Screen), offsets
// are zero. Put it on a full-screen child of a root canvas.
class SafeArea : public Component, public ILayoutSelfController {
public:
    void SetLayoutHorizontal() override { Apply(); }
    void SetLayoutVertical() override {}

protected:
    void OnCreate() override { RectTransform::Ensure(Owner()); }

private:
    void Apply() {
        auto* rt = Owner().GetComponent<RectTransform>();
        float w = static_cast<float>(Screen::Width()), h = static_cast<float>(Screen::Height());
        if (!rt || w <= 0 || h <= 0) return;
        Vector2 mn{Screen::SafeLeft() / w, Screen::SafeBottom() / h};
        Vector2 mx{1 - Screen::SafeRight() / w, 1 - Screen::SafeTop() / h};
        rt->SetAnchors(mn, mx);
        rt->SetSizeDelta({});
        rt->SetAnchoredPosition({});
    }
};

} // namespace Velmora::Engine::UI
