/*
 * Runs coroutines cooperatively, frame by frame. Launch wraps a handle in a Task, adds it to one
 * shared list and at once runs it to its first wait. Awaiters record what a coroutine waits for
 * through SetWait; ResumeFrame and ResumeEndOfFrame later find the waits that are due and call
 * Step. Step and Kill end tasks, but a dead task stays listed until Compact can erase it outside
 * steps and loops. The StillFrames functions read the same list to tell how long frames can be
 * skipped and to make up for those that were.
 */
#include "Engine/Routines/Coroutine.h"
#include "Engine/Routines/StillFrames.h"

#include <algorithm>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/TypeName.h"
#include "Engine/Log/Log.h"
#include "Engine/Time/Time.h"

namespace Velmora::Engine {
namespace {

// One coroutine known to the scheduler. The state is shared with handles and waiters and so
// outlives the task, while the coroutine frame belongs to the task and is destroyed in Kill.
struct Task {
    Coroutine::HandleType handle;
    Component* owner = nullptr;
    // Lets OwnerName tell whether `owner` may still be dereferenced.
    std::shared_ptr<ObjectLife> ownerLife;
    std::shared_ptr<CoroutineState> state;
    std::shared_ptr<CoroutineState> parent; // set for nested coroutines: they stop with their parent
    bool dead = false;
    // A condition found met while the frames of a still window's sleep were caught up: resumed in the frame.
    bool conditionMet = false;
};

struct SchedulerState {
    // Held by unique_ptr so that a Task* stays valid when a coroutine starts another and the
    // vector grows.
    std::vector<std::unique_ptr<Task>> tasks;
    std::vector<Task*> running; // stack: a coroutine may start or resume another inside its step
    int depth = 0;
    int iterating = 0; // loops over the task list in progress; dead tasks are erased only outside them
};
SchedulerState& S() {
    static SchedulerState s;
    return s;
}
// Keeps Compact from erasing while a loop runs. Callers close the scope before their own Compact
// call, which would otherwise do nothing.
struct IterationScope {
    IterationScope() { ++S().iterating; }
    ~IterationScope() { --S().iterating; }
};

bool IsRunning(const Task* t) {
    auto& r = S().running;
    return std::find(r.begin(), r.end(), t) != r.end();
}

void Kill(Task* t, bool stopped) {
    if (t->dead) return;
    // Marked dead and stripped of its handle before anything else runs, so a destructor in the
    // coroutine that calls back into the scheduler finds the task already finished.
    t->dead = true;
    t->state->done = true;
    if (stopped) t->state->stopped = true;
    auto h = std::exchange(t->handle, {});
    // Nested children stop with their parent.
    {
        IterationScope scope;
        // Loops by index, because destroying a coroutine can run code that adds tasks and
        // reallocates the vector.
        for (size_t i = 0; i < S().tasks.size(); ++i) {
            Task* other = S().tasks[i].get();
            if (!other->dead && other->parent == t->state) {
                // A coroutine inside its own step cannot be destroyed; it is only flagged, and
                // Step kills it once it suspends.
                if (IsRunning(other)) other->state->stopped = true;
                else Kill(other, true);
            }
        }
    }
    // Done after the children are killed, so their frames go before the parent's locals they may
    // refer to.
    if (h) h.destroy(); // releases RAII scopes held inside the coroutine
}

std::string OwnerName(const Task* t) {
    if (!t->owner || !t->ownerLife || !t->ownerLife->alive) return "<destroyed>";
    return PrettyTypeName(typeid(*t->owner)) + " on '" + t->owner->Name() + "'";
}

void ResumeWaitersOf(const std::shared_ptr<CoroutineState>& finished);

// Runs one step of a task; afterwards it is either suspended on a wait or dead.
void Step(Task* t) {
    auto& s = S();
    s.running.push_back(t);
    // While depth is above zero, a Compact reached from inside the step leaves `t` in place.
    ++s.depth;
    t->handle.resume();
    --s.depth;
    s.running.pop_back();
    if (t->dead) return;
    // A stop requested during the step takes effect here and wins over a normal end or an error.
    // Waiters are not resumed directly; ResumeFrame finds them through state->done.
    if (t->state->stopped) {
        Kill(t, true);
        return;
    }
    if (t->handle.done()) {
        // Copied out because Kill destroys the promise that holds it.
        auto err = t->handle.promise().error;
        if (err) {
            t->state->failed = true;
            try {
                std::rethrow_exception(err);
            } catch (const Detail::NestedFailure& nested) {
                // the nested coroutine already logged the cause
                t->state->error = nested.message;
            } catch (const std::exception& e) {
                t->state->error = e.what();
                Log::Error(std::string("[Coroutine] ") + e.what() + " (in " + OwnerName(t) + ")");
            } catch (...) {
                t->state->error = "unknown exception";
                Log::Error("[Coroutine] unknown exception (in " + OwnerName(t) + ")");
            }
        }
        // The waiters are matched against this state, and Kill has to set `done` on it before they
        // run.
        auto finished = t->state;
        Kill(t, false);
        ResumeWaitersOf(finished);
    }
}

// A coroutine waiting on another goes on in the frame the other ends, right after it.
void ResumeWaitersOf(const std::shared_ptr<CoroutineState>& finished) {
    IterationScope scope;
    for (size_t i = 0; i < S().tasks.size(); ++i) {
        Task* w = S().tasks[i].get();
        // A parent still in its step is skipped: if its child ends at once,
        // NestedAwaiter::await_suspend lets it carry on without a wait.
        if (w->dead || IsRunning(w)) continue;
        auto& wait = w->handle.promise().wait;
        if (wait.kind == Detail::WaitKind::Child && wait.child == finished) Step(w);
    }
}

void Compact() {
    auto& s = S();
    // Dead tasks left behind here are erased by a later call.
    if (s.depth > 0 || s.iterating > 0) return;
    std::erase_if(s.tasks, [](const std::unique_ptr<Task>& t) { return t->dead; });
}

Task* FindTask(Coroutine::HandleType h) {
    // The innermost running task is the one awaiting.
    auto& r = S().running;
    for (auto it = r.rbegin(); it != r.rend(); ++it)
        if ((*it)->handle == h) return *it;
    return nullptr;
}

Task* Launch(Component* owner, Coroutine::HandleType h, std::shared_ptr<CoroutineState> parent) {
    auto t = std::make_unique<Task>();
    t->handle = h;
    t->owner = owner;
    if (owner) t->ownerLife = owner->Life();
    t->state = std::make_shared<CoroutineState>();
    t->parent = std::move(parent);
    h.promise().owner = owner;
    h.promise().state = t->state;
    Task* raw = t.get();
    // Listed before its first step, so that StopAll and the counts already see it while that step
    // runs.
    S().tasks.push_back(std::move(t));
    Step(raw);
    return raw;
}

void SetWait(Coroutine::HandleType h, Detail::WaitState wait) {
    // The frame stamp makes ShouldResume hold the wait back until a later frame, even for a wait
    // of 0 seconds.
    wait.beganFrame = Time::FrameCount();
    h.promise().wait = std::move(wait);
}

bool ShouldResume(Task* t) {
    auto& w = t->handle.promise().wait;
    if (w.beganFrame >= Time::FrameCount()) return false;
    switch (w.kind) {
    case Detail::WaitKind::NextFrame: return true;
    case Detail::WaitKind::Seconds: return Time::TimeSinceStart() >= w.until;
    case Detail::WaitKind::RealSeconds: return Time::UnscaledTime() >= w.until;
    // The flag is used up on reading, and when it is set the predicate is not asked again. The
    // predicate may throw, which ResumeFrame handles.
    case Detail::WaitKind::Condition: return std::exchange(t->conditionMet, false) || !w.keepWaiting();
    case Detail::WaitKind::Child: return !w.child || w.child->done;
    // End-of-frame waits land here and are left to ResumeEndOfFrame.
    default: return false;
    }
}

} // namespace

void NextFrame::await_suspend(Coroutine::HandleType h) const { SetWait(h, Detail::WaitState(Detail::WaitKind::NextFrame)); }
void EndOfFrame::await_suspend(Coroutine::HandleType h) const { SetWait(h, Detail::WaitState(Detail::WaitKind::EndOfFrame)); }
void WaitSeconds::await_suspend(Coroutine::HandleType h) const {
    Detail::WaitState w(Detail::WaitKind::Seconds);
    // Stored as a deadline in scaled time: 1.5 seconds begun at 2.0 ends in the first later frame
    // at or past 3.5.
    w.until = Time::TimeSinceStart() + seconds;
    SetWait(h, std::move(w));
}
void WaitSecondsRealtime::await_suspend(Coroutine::HandleType h) const {
    Detail::WaitState w(Detail::WaitKind::RealSeconds);
    w.until = Time::UnscaledTime() + seconds;
    SetWait(h, std::move(w));
}
void Detail::SuspendOnCondition(Coroutine::HandleType h, std::function<bool()> keepWaiting) {
    Detail::WaitState w(Detail::WaitKind::Condition);
    w.keepWaiting = std::move(keepWaiting);
    SetWait(h, std::move(w));
}
void WaitUntil::await_suspend(Coroutine::HandleType h) {
    auto p = predicate;
    Detail::SuspendOnCondition(h, [p] { return !p(); });
}
void WaitWhile::await_suspend(Coroutine::HandleType h) { Detail::SuspendOnCondition(h, predicate); }

void CoroutineHandle::Awaiter::await_suspend(Coroutine::HandleType h) {
    // Waiting on a handle sets no parent link, so stopping the waiter leaves the other coroutine
    // running, unlike a nested one.
    Detail::WaitState w(Detail::WaitKind::Child);
    w.child = state;
    SetWait(h, std::move(w));
}
void CoroutineHandle::Stop() {
    if (m_state) Scheduler::Stop(m_state);
}

bool Coroutine::NestedAwaiter::await_suspend(HandleType parent) {
    state = Scheduler::StartNested(parent, std::exchange(inner, {}));
    // Returning false resumes the parent at once, so a child that ends in its first step costs no
    // frame.
    if (!state || state->done) return false;
    Detail::WaitState w(Detail::WaitKind::Child);
    w.child = state;
    SetWait(parent, std::move(w));
    return true;
}
void Coroutine::NestedAwaiter::await_resume() {
    // Passes a child's failure up as NestedFailure, which Step records without logging a second
    // time. A child that was merely stopped throws nothing.
    if (state && state->failed) throw Detail::NestedFailure{state->error};
}

CoroutineHandle Scheduler::Start(Component* owner, Coroutine coroutine) {
    auto h = coroutine.Release();
    if (!h) return {};
    Task* t = Launch(owner, h, nullptr);
    // Taken before Compact, which may erase the task if it has already ended.
    auto state = t->state;
    Compact();
    return CoroutineHandle(state);
}

std::shared_ptr<CoroutineState> Scheduler::StartNested(Coroutine::HandleType parent, Coroutine::HandleType h) {
    if (!h) return {};
    Task* p = FindTask(parent);
    // The child inherits the owner, so StopAll on that owner reaches it too.
    Component* owner = p ? p->owner : parent.promise().owner;
    Task* t = Launch(owner, h, p ? p->state : nullptr);
    return t->state;
}

namespace {
// Extra steps on top of the normal one: with 3, a coroutine that waits for the next frame in a
// loop takes 4 steps. It stays in force until SetFramesToCatchUp is called again.
long long g_framesToCatchUp = 0;

// A task that waits on `kind` again after its step goes on once for each frame the current one stands for.
void CatchUp(Task* t, Detail::WaitKind kind) {
    for (long long k = 0; k < g_framesToCatchUp && !t->dead && t->handle.promise().wait.kind == kind; ++k) Step(t);
}
} // namespace

void Scheduler::ResumeFrame() {
    auto& s = S();
    // Tasks added during the pass lie beyond n and are not visited, as they have already had their
    // first step.
    size_t n = s.tasks.size();
    {
    IterationScope scope;
    for (size_t i = 0; i < n && i < s.tasks.size(); ++i) {
        Task* t = s.tasks[i].get();
        if (t->dead) continue;
        bool resume = false;
        try {
            resume = ShouldResume(t);
        } catch (const std::exception& e) {
            Log::Error(std::string("[Coroutine] wait condition failed: ") + e.what() + " (in " + OwnerName(t) + ")");
            t->state->failed = true;
            t->state->error = std::string("wait condition failed: ") + e.what();
            // Marked as failed, not stopped. Coroutines waiting on it go on when ShouldResume next
            // sees that it is done.
            Kill(t, false);
            continue;
        }
        if (!resume) continue;
        // Read before Step, which replaces the wait or destroys the promise.
        const bool nextFrame = t->handle.promise().wait.kind == Detail::WaitKind::NextFrame;
        Step(t);
        if (nextFrame) CatchUp(t, Detail::WaitKind::NextFrame);
    }
    }
    Compact();
}

void Scheduler::ResumeEndOfFrame() {
    auto& s = S();
    // Collected first, so a coroutine that begins an end-of-frame wait during this pass is left
    // for the next one.
    std::vector<Task*> due;
    for (auto& t : s.tasks)
        if (!t->dead && t->handle.promise().wait.kind == Detail::WaitKind::EndOfFrame) due.push_back(t.get());
    {
        IterationScope scope;
        for (Task* t : due) {
            // A step earlier in this loop may have stopped this task.
            if (t->dead) continue;
            Step(t);
            CatchUp(t, Detail::WaitKind::EndOfFrame);
        }
    }
    Compact();
}

double StillFrames::SecondsToNextTimedWait() {
    double next = NO_WAIT;
    for (auto& t : S().tasks) {
        if (t->dead || !t->handle) continue;
        const auto& w = t->handle.promise().wait;
        // Scaled waits are converted to real seconds: 1 second left at time scale 0.5 counts as 2.
        // At scale 0 they never fall due and are left out, and overdue waits give 0.
        if (w.kind == Detail::WaitKind::RealSeconds) next = std::min(next, w.until - Time::UnscaledTime());
        else if (w.kind == Detail::WaitKind::Seconds && Time::TimeScale() > 0)
            next = std::min(next, (w.until - Time::TimeSinceStart()) / Time::TimeScale());
    }
    return std::max(next, 0.0);
}

void StillFrames::AskConditionsForPassedFrame() {
    IterationScope scope;
    for (size_t i = 0; i < S().tasks.size(); ++i) {
        Task* t = S().tasks[i].get();
        if (t->dead || !t->handle || t->conditionMet) continue;
        auto& w = t->handle.promise().wait;
        if (w.kind != Detail::WaitKind::Condition || w.beganFrame >= Time::FrameCount()) continue;
        try {
            // Only notes the answer; the coroutine itself goes on in the next ResumeFrame, even if
            // the condition no longer holds by then.
            t->conditionMet = !w.keepWaiting();
        } catch (const std::exception&) {
            // Asked again in the frame, which reports the failure and ends the coroutine.
        }
    }
}

bool StillFrames::AnyFrameWaitWithin(long long frames) {
    for (auto& t : S().tasks) {
        if (t->dead || !t->handle) continue;
        const auto& w = t->handle.promise().wait;
        if (w.kind == Detail::WaitKind::NextFrame) return true;
        // A condition counts only while its wait is young: begun at frame 98 and asked at frame
        // 100, it counts for 3 frames but not for 2.
        if (w.kind == Detail::WaitKind::Condition && Time::FrameCount() - w.beganFrame < frames) return true;
    }
    return false;
}

void StillFrames::SetFramesToCatchUp(long long frames) { g_framesToCatchUp = std::max(frames, 0LL); }

void Scheduler::StopAll(Component* owner) {
    {
        IterationScope scope;
        for (size_t i = 0; i < S().tasks.size(); ++i) {
            Task* t = S().tasks[i].get();
            if (t->dead || t->owner != owner) continue;
            // A coroutine that stops its own owner's tasks therefore runs on to its next wait
            // before it ends.
            if (IsRunning(t)) t->state->stopped = true;
            else Kill(t, true);
        }
    }
    Compact();
}

void Scheduler::Stop(const std::shared_ptr<CoroutineState>& state) {
    {
        IterationScope scope;
        for (size_t i = 0; i < S().tasks.size(); ++i) {
            Task* t = S().tasks[i].get();
            if (t->dead || t->state != state) continue;
            if (IsRunning(t)) t->state->stopped = true;
            else Kill(t, true);
        }
    }
    Compact();
}

size_t Scheduler::RunningCount() {
    size_t n = 0;
    // Dead tasks may still be listed, so the size of the list would count too many.
    for (auto& t : S().tasks) n += t->dead ? 0 : 1;
    return n;
}

size_t Scheduler::CountFor(const Component* owner) {
    size_t n = 0;
    for (auto& t : S().tasks) n += (!t->dead && t->owner == owner) ? 1 : 0;
    return n;
}

void Scheduler::Clear() {
    auto& s = S();
    {
        IterationScope scope;
        // A Task does not free its coroutine frame by itself, so emptying the list without Kill
        // would leak the frames and leave the states unfinished.
        for (size_t i = 0; i < s.tasks.size(); ++i) Kill(s.tasks[i].get(), true);
    }
    s.tasks.clear();
}

} // namespace Velmora::Engine
