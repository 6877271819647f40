/*
 * Lines up widgets in a centred row and fades each newcomer in. Place adopts a widget, makes it
 * transparent, lays out the whole row again and starts the fade as a coroutine, so the neighbours
 * shift at once while the new one is still unseen.
 */
#include "Code/UI/Views/LevelSetupView_Components/LevelSetupViewWidgetArea.h"

#include <algorithm>

#include "Code/UI/Helpers/ViewKit.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Time/Time.h"

namespace Velmora::UI {

using Engine::UI::RectTransform;

LevelSetupViewWidgetArea* LevelSetupViewWidgetArea::Build(RectTransform* panel, Engine::Vector2 position, Engine::Vector2 size) {
    auto* rt = ViewKit::Box("WidgetArea", panel, {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, position, size);
    return rt->Owner().AddComponent<LevelSetupViewWidgetArea>();
}

void LevelSetupViewWidgetArea::Place(RectTransform& widget) {
    widget.Owner().SetParent(&Owner(), false);
    // With all anchors and the pivot at the centre, the size delta is the widget's real size and
    // Arrange's offsets count from the middle of the band.
    widget.SetAnchorMin({0.5f, 0.5f});
    widget.SetAnchorMax({0.5f, 0.5f});
    widget.SetPivot({0.5f, 0.5f});
    auto* group = widget.Owner().GetComponent<Engine::UI::CanvasGroup>();
    if (!group) group = widget.Owner().AddComponent<Engine::UI::CanvasGroup>();
    group->SetAlpha(0);
    Arrange();
    StartCoroutine(Show(Engine::Handle<Engine::UI::CanvasGroup>(group)));
}

void LevelSetupViewWidgetArea::Arrange() {
    auto* area = Owner().GetComponent<RectTransform>();
    if (!area) return;
    std::vector<RectTransform*> widgets;
    float width = 0, height = 0;
    for (Engine::SceneObject* child : Owner().Children())
        if (auto* rt = child ? child->GetComponent<RectTransform>() : nullptr) {
            widgets.push_back(rt);
            width += rt->SizeDelta().x;
            height = std::max(height, rt->SizeDelta().y);
        }
    if (widgets.empty()) return;
    width += SPACING * static_cast<float>(widgets.size() - 1);
    const Engine::Vector2 room = area->SizeDelta();
    // One factor serves the whole row and never exceeds 1, so small widgets are not enlarged.
    // Sizes are read unscaled, so repeated calls do not shrink the row further. Two widgets of 492
    // by 160 need 1000 with the gap; in a band of 500 by 200 the scale is 0.5 and their centres
    // land at -127 and 127.
    const float scale = std::min({1.0f, width > 0 ? room.x / width : 1.0f, height > 0 ? room.y / height : 1.0f});
    float x = -width * scale / 2;
    for (RectTransform* rt : widgets) {
        const float w = rt->SizeDelta().x * scale;
        rt->SetAnchoredPosition({x + w / 2, 0});
        rt->Owner().GetTransform().SetLocalScale({scale, scale, 1});
        x += w + SPACING * scale;
    }
}

Engine::Coroutine LevelSetupViewWidgetArea::Show(Engine::Handle<Engine::UI::CanvasGroup> group) {
    co_await Engine::WaitSeconds(SHOW_DELAY);
    for (float elapsed = 0;; elapsed += Engine::Time::DeltaTime()) {
        // Looked up again after each wait, since the widget may be destroyed during the delay or
        // the fade.
        auto* g = group.Get();
        if (!g) co_return;
        const float t = std::clamp(elapsed / FADE_DURATION, 0.0f, 1.0f);
        g->SetAlpha(t);
        if (t >= 1) co_return;
        co_await Engine::NextFrame{};
    }
}

} // namespace Velmora::UI
