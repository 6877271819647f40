#pragma once
#include <chrono>
#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"

namespace Velmora::Engine::UI {
class Label;
}

namespace Velmora::DebugUtility {

// A small on-screen readout for developers, over every view: frames per second and the average time between
// frames, measured on the real clock (so a headless run shows what a frame costs), refreshed every
// REFRESH_FRAMES frames (twice a second at 60 frames per second).
// One at most; it lives until the game scene goes.
class PerformanceMonitor : public Engine::Component {
public:
    static constexpr const char* TITLE = "Enable PerformanceMonitor";
    static constexpr int REFRESH_FRAMES = 30;

    static PerformanceMonitor* BuildTemplate(Engine::SceneObject& root);
    // The live monitor, or one made from its template under the view manager's canvas; none without a
    // registered template or a canvas.
    static PerformanceMonitor* Enable();
    static PerformanceMonitor* Instance() { return s_Instance.Get(); }

    std::string Readout() const;
    int FramesPerSecond() const { return m_Fps; }

    Engine::Handle<Engine::UI::Label> m_Label;

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void OnUpdate() override;

private:
    using Clock = std::chrono::steady_clock;
    Clock::time_point m_WindowStart{};
    int m_Frames = -1;
    int m_Fps = 0;
    double m_FrameMilliseconds = 0;
    static inline Engine::Handle<PerformanceMonitor> s_Instance;
};

} // namespace Velmora::DebugUtility
