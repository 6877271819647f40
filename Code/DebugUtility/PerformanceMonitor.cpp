/*
 * Builds, starts and feeds the frame rate readout. Enable hands back the live instance or makes
 * one from the template; OnCreate and OnDestroy keep the static handle in step with it. OnUpdate
 * counts frames in a window, turns a full window into two averages and rewrites the label when
 * Readout differs.
 */
#include "Code/DebugUtility/PerformanceMonitor.h"

#include <cstdio>

#include "Code/Graphics/Palette.h"
#include "Code/UI/Helpers/ViewKit.h"
#include "Code/UI/UIViewController.h"
#include "Engine/Core/Templates.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/RectTransform.h"

namespace Velmora::DebugUtility {

namespace ViewKit = UI::ViewKit;
namespace Palette = Graphics::Palette;

PerformanceMonitor* PerformanceMonitor::BuildTemplate(Engine::SceneObject& root) {
    Engine::UI::RectTransform* rt = ViewKit::FullScreenRoot(root);
    // Its own canvas, drawn over every view; it never takes a tap.
    auto* canvas = root.AddComponent<Engine::UI::Canvas>();
    canvas->SetOverrideSorting(true);
    canvas->SetSortingLayerName("UI_1");
    canvas->SetSortingOrder(40);
    auto* pill = ViewKit::Box("Readout", rt, {1, 0}, {1, 0}, {1, 0}, {-20, 20}, {330, 64});
    ViewKit::Panel(pill, Engine::Color{0, 0, 0, 0.55f}, 18, false)->SetRaycastTarget(false);
    auto* text = ViewKit::Box("Text", pill, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 1}, {-24, 0});
    auto* monitor = root.AddComponent<PerformanceMonitor>();
    Engine::UI::Label* label = ViewKit::Text(text, "", 28, Palette::TEXT_LIGHT, Engine::UI::TextAnchor::MiddleCenter, true);
    label->SetRaycastTarget(false);
    label->SetWordWrapping(false);
    monitor->m_Label.Reset(label);
    return monitor;
}

PerformanceMonitor* PerformanceMonitor::Enable() {
    if (auto* live = s_Instance.Get()) return live;
    if (!Engine::Templates::Has<PerformanceMonitor>()) return nullptr;
    auto* canvas = UI::UIViewController::Canvas();
    if (!canvas) return nullptr;
    return Engine::Templates::Instantiate<PerformanceMonitor>(&canvas->Owner(), true);
}

void PerformanceMonitor::OnCreate() { s_Instance.Reset(this); }

void PerformanceMonitor::OnDestroy() {
    // Clears the handle only if it names this monitor, so the end of another instance leaves the
    // registered one in place.
    if (s_Instance.Get() == this) s_Instance.Reset();
}

std::string PerformanceMonitor::Readout() const {
    // Until the first window closes there is no average to show.
    if (m_Frames < 0 || (m_Fps == 0 && m_FrameMilliseconds == 0)) return "FPS --";
    char text[64];
    std::snprintf(text, sizeof text, "FPS %d  \xC2\xB7  %.1f ms", m_Fps, m_FrameMilliseconds);
    return text;
}

void PerformanceMonitor::OnUpdate() {
    const Clock::time_point now = Clock::now();
    // The first update only opens the window, so the count is of intervals between frames, not of
    // frames seen.
    if (m_Frames < 0) {
        m_WindowStart = now;
        m_Frames = 0;
    } else {
        ++m_Frames;
        const double elapsed = std::chrono::duration<double>(now - m_WindowStart).count();
        // elapsed is a divisor below; if the clock has not moved, the window simply stays open.
        if (m_Frames >= REFRESH_FRAMES && elapsed > 0) {
            // 30 frames in 0.5 s give 60 + 0.5, cut to 60, and 500 / 30 = 16.7 ms. The added 0.5
            // rounds to the nearest whole number.
            m_Fps = static_cast<int>(m_Frames / elapsed + 0.5);
            m_FrameMilliseconds = elapsed * 1000.0 / m_Frames;
            m_Frames = 0;
            m_WindowStart = now;
        }
    }
    // Only a changed text redraws the screen.
    if (auto* label = m_Label.Get(); label && label->Text() != Readout()) label->SetText(Readout());
}

} // namespace Velmora::DebugUtility
