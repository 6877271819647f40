#include "Engine/Backend/FrameLoop.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "Engine/Animation/Tween.h"
#include "Engine/Backend/Input.h"
#include "Engine/Core/MainThread.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/World.h"
#include "Engine/Render/DrawChanges.h"
#include "Engine/Render/FrameRecorder.h"
#include "Engine/Render/RenderContext.h"
#include "Engine/Routines/Coroutine.h"
#include "Engine/Routines/StillFrames.h"
#include "Engine/Time/DueTimes.h"
#include "Engine/Time/Time.h"
#include "Engine/UI/LayoutChanges.h"

namespace Velmora::Engine {
namespace {
struct System {
    FrameLoop::SystemId id;
    FramePhase phase;
    int order;
    std::function<void()> fn;
};
struct Drawer {
    FrameLoop::SystemId id;
    int order;
    std::function<void(RenderContext&)> fn;
};
std::vector<System> g_systems;
std::vector<Drawer> g_drawers;
FrameLoop::SystemId g_next = 0;
std::unique_ptr<FrameRecorder> g_recorder;
bool g_redraw = false;
long long g_drawn = 0;
int g_unpaced = 0;

// What a recording could differ by: the counters of announced changes, and tweens in flight (they may write
// anything). While these stay as they were at the last recording, a frame is recorded only every few
// frames, to catch a change nothing announced (a field written directly, a custom renderer's own state).
constexpr int UNANNOUNCED_CHECK_FRAMES = 6;
struct ChangeStamp {
    std::uint64_t transforms = 0, trees = 0, layout = 0, draws = 0;
    bool operator==(const ChangeStamp&) const = default;
};
ChangeStamp CurrentStamp() {
    return {Transform::Changes(), SceneObject::TreeChanges(), UI::LayoutChanges::Count(), DrawChanges::Count()};
}
ChangeStamp g_recordedAt;
int g_quietFrames = 0;
// WhenChanged frames in a row that drew nothing, had no input and ran no tween; set back to 0 by a frame
// that did (or was run Always).
int g_stillFrames = 0;
double g_frameSeconds = 0;
double g_catchingUp = 0; // the seconds a catch-up frame stands for, while it runs

// Draws through the recorder of `target`, which is kept from frame to frame (a new target gets a new one).
bool DrawWhenChanged(RenderContext& target, bool force) {
    bool fresh = !g_recorder || &g_recorder->Target() != &target || g_recorder->Serial() != target.Serial();
    if (fresh) g_recorder = std::make_unique<FrameRecorder>(target);
    if (!force && !fresh && CurrentStamp() == g_recordedAt && TweenSystem::RunningCount() == 0 &&
        ++g_quietFrames < UNANNOUNCED_CHECK_FRAMES)
        return false;
    g_quietFrames = 0;
    g_recorder->Begin();
    FrameLoop::Draw(*g_recorder);
    g_recordedAt = CurrentStamp(); // what drawing itself changed (a late layout pass) is in this recording
    if (!force && !g_recorder->Changed()) return false;
    g_recorder->Replay();
    return true;
}

void RunPhase(FramePhase phase) {
    auto snapshot = g_systems;
    for (auto& s : snapshot)
        if (s.phase == phase) World::Guard("frame system", s.fn);
}
} // namespace

FrameLoop::SystemId FrameLoop::AddSystem(FramePhase phase, int order, std::function<void()> fn) {
    g_systems.push_back({++g_next, phase, order, std::move(fn)});
    std::stable_sort(g_systems.begin(), g_systems.end(), [](auto& a, auto& b) { return a.order < b.order; });
    return g_next;
}

FrameLoop::SystemId FrameLoop::AddDrawer(int order, std::function<void(RenderContext&)> fn) {
    g_drawers.push_back({++g_next, order, std::move(fn)});
    std::stable_sort(g_drawers.begin(), g_drawers.end(), [](auto& a, auto& b) { return a.order < b.order; });
    return g_next;
}

void FrameLoop::Remove(SystemId id) {
    std::erase_if(g_systems, [id](auto& s) { return s.id == id; });
    std::erase_if(g_drawers, [id](auto& d) { return d.id == id; });
}

void FrameLoop::ClearSystems() {
    g_systems.clear();
    g_drawers.clear();
    g_recorder.reset();
    g_redraw = false;
    g_quietFrames = 0;
    g_stillFrames = 0;
}

void FrameLoop::Draw(RenderContext& target) {
    auto snapshot = g_drawers;
    for (auto& d : snapshot) World::Guard("draw", [&] { d.fn(target); });
    target.Flush();
}

FrameLoop::UnpacedScope::UnpacedScope() { ++g_unpaced; }
FrameLoop::UnpacedScope::~UnpacedScope() { --g_unpaced; }
bool FrameLoop::Unpaced() { return g_unpaced > 0; }

void FrameLoop::RequestRedraw() { g_redraw = true; }
long long FrameLoop::DrawnFrames() { return g_drawn; }

// As many still frames as the recorder lets pass between two recordings: at least one of them recorded the
// drawing and found it unchanged.
bool FrameLoop::Still() {
    return g_stillFrames >= UNANNOUNCED_CHECK_FRAMES && !g_redraw && !StillFrames::AnyFrameWaitWithin(UNANNOUNCED_CHECK_FRAMES);
}
double FrameLoop::FrameSeconds() { return g_frameSeconds; }

double FrameLoop::StillSleepSeconds() {
    if (!Still()) return 0;
    return std::min({LONGEST_STILL_SLEEP, StillFrames::SecondsToNextTimedWait(), DueTimes::SecondsToNext()});
}

bool FrameLoop::RunCatchUpFrame(double seconds, long long frames, RenderContext* draw) {
    frames = std::max(frames, 1LL);
    // Each frame passed advances the clock by its share, so no step is cut to the longest one frame may take.
    const float share = static_cast<float>(seconds / static_cast<double>(frames));
    for (long long k = 1; k < frames; ++k) {
        Time::BeginFrame(share);
        StillFrames::AskConditionsForPassedFrame();
    }
    StillFrames::SetFramesToCatchUp(frames - 1);
    g_quietFrames = UNANNOUNCED_CHECK_FRAMES; // record this frame's drawing whatever the counters say
    g_catchingUp = seconds;
    const bool drew = RunFrame(share, draw, FrameDraw::WhenChanged);
    g_catchingUp = 0;
    StillFrames::SetFramesToCatchUp(0);
    return drew;
}

bool FrameLoop::RunFrame(float unscaledStep, RenderContext* draw, FrameDraw mode) {
    Time::BeginFrame(unscaledStep);
    g_frameSeconds = g_catchingUp > 0 ? g_catchingUp : Time::UnscaledDeltaTime();
    bool focused = true;
    if (Input::BeginFrame(&focused)) {
        World::BroadcastFocus(focused);
        g_redraw = true;
    }
    MainThread::Drain();
    RunPhase(FramePhase::AfterInput);

    World::StartPending();
    World::Update();

    Scheduler::ResumeFrame();

    World::LateUpdate();
    RunPhase(FramePhase::Late);

    bool drew = false;
    if (draw && mode == FrameDraw::Always) {
        Draw(*draw);
        drew = true;
        g_redraw = true; // the surface no longer shows what the recorder last replayed
    } else if (draw) {
        drew = DrawWhenChanged(*draw, g_redraw || Input::AnyThisFrame());
        if (drew) g_redraw = false;
    }
    if (drew) {
        draw->Flush();
        ++g_drawn;
    }
    const bool still = draw && mode == FrameDraw::WhenChanged && !drew && !Input::AnyThisFrame() &&
                       TweenSystem::RunningCount() == 0;
    g_stillFrames = still ? g_stillFrames + 1 : 0;

    Scheduler::ResumeEndOfFrame();

    World::CollectDestroyed();
    return drew;
}

} // namespace Velmora::Engine
