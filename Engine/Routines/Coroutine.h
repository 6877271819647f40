#pragma once
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

namespace Velmora::Engine {

class Component;
struct ObjectLife;

// An object that the frame asks once a frame whether to keep waiting. The first question is asked in the
// frame in which the wait begins (at the co_await itself): when the answer is already no, the coroutine
// goes on without yielding.
class IWaitCondition {
public:
    virtual ~IWaitCondition() = default;
    virtual bool KeepWaiting() = 0;
};

// Shared end state of a started coroutine; stays readable after its owner is gone.
struct CoroutineState {
    bool done = false;    // ran to its end, failed or was stopped
    bool failed = false;  // ended by an exception
    bool stopped = false; // ended by Stop or by its object going away
    std::string error;    // when failed: the message of what ended it (a nested coroutine's, passed up)
};

namespace Detail {
enum class WaitKind { None, NextFrame, EndOfFrame, Seconds, RealSeconds, Condition, Child };
struct WaitState {
    explicit WaitState(WaitKind k = WaitKind::None) : kind(k) {}
    WaitKind kind = WaitKind::None;
    double until = 0;
    long long beganFrame = 0;
    std::function<bool()> keepWaiting;
    std::shared_ptr<CoroutineState> child;
};
// Thrown into a parent whose nested coroutine failed (already logged); carries the nested failure's message.
struct NestedFailure {
    std::string message;
};
} // namespace Detail

// The engine's coroutine. Started on a component with Component::StartCoroutine: it runs at once up to its
// first wait, is resumed by the frame, and is destroyed (RAII scopes released) when it ends, when it is
// stopped through its handle, or when its object is destroyed or deactivated. Awaiting a Coroutine from
// another runs it nested: it starts at once and the outer one goes on when it ends.
class Coroutine {
public:
    struct promise_type {
        Detail::WaitState wait;
        std::exception_ptr error;
        Component* owner = nullptr;
        std::shared_ptr<CoroutineState> state;
        Coroutine get_return_object() { return Coroutine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using HandleType = std::coroutine_handle<promise_type>;

    Coroutine() = default;
    explicit Coroutine(HandleType h) : m_handle(h) {}
    Coroutine(Coroutine&& o) noexcept : m_handle(std::exchange(o.m_handle, {})) {}
    Coroutine& operator=(Coroutine&& o) noexcept {
        if (this != &o) {
            if (m_handle) m_handle.destroy();
            m_handle = std::exchange(o.m_handle, {});
        }
        return *this;
    }
    Coroutine(const Coroutine&) = delete;
    ~Coroutine() {
        if (m_handle) m_handle.destroy();
    }
    HandleType Release() { return std::exchange(m_handle, {}); }
    bool Valid() const { return static_cast<bool>(m_handle); }

    struct NestedAwaiter {
        explicit NestedAwaiter(HandleType h) : inner(h) {}
        HandleType inner; // ownership passes to the scheduler in await_suspend
        std::shared_ptr<CoroutineState> state;
        bool await_ready() const noexcept { return false; }
        bool await_suspend(HandleType parent);
        void await_resume();
    };
    NestedAwaiter operator co_await() && { return NestedAwaiter(Release()); }

private:
    HandleType m_handle;
};

// A started coroutine, as seen from outside.
class CoroutineHandle {
public:
    CoroutineHandle() = default;
    explicit CoroutineHandle(std::shared_ptr<CoroutineState> s) : m_state(std::move(s)) {}
    bool Valid() const { return static_cast<bool>(m_state); }
    bool Running() const { return m_state && !m_state->done; }
    bool Done() const { return !m_state || m_state->done; }
    bool Failed() const { return m_state && m_state->failed; }
    void Stop();
    const std::shared_ptr<CoroutineState>& State() const { return m_state; }

    struct Awaiter {
        explicit Awaiter(std::shared_ptr<CoroutineState> s) : state(std::move(s)) {}
        std::shared_ptr<CoroutineState> state;
        bool await_ready() const noexcept { return !state || state->done; }
        void await_suspend(Coroutine::HandleType h);
        void await_resume() const noexcept {}
    };
    Awaiter operator co_await() const { return Awaiter(m_state); }

private:
    std::shared_ptr<CoroutineState> m_state;
};

// Waits. `co_await NextFrame{}` and the like.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Coroutine::HandleType h) const;
    void await_resume() const noexcept {}
};
struct EndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Coroutine::HandleType h) const;
    void await_resume() const noexcept {}
};
// The waits below have constructors on purpose: GCC 12 destroys an aggregate temporary that holds a
// lambda twice when it is the operand of co_await (the build uses clang, which does not).

// Seconds of scaled game time; a wait of 0 or less still yields one frame.
struct WaitSeconds {
    explicit WaitSeconds(float s) : seconds(s) {}
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Coroutine::HandleType h) const;
    void await_resume() const noexcept {}
};
// Seconds of unscaled time.
struct WaitSecondsRealtime {
    explicit WaitSecondsRealtime(float s) : seconds(s) {}
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Coroutine::HandleType h) const;
    void await_resume() const noexcept {}
};
struct WaitUntil {
    explicit WaitUntil(std::function<bool()> p) : predicate(std::move(p)) {}
    std::function<bool()> predicate;
    bool await_ready() const { return predicate(); }
    void await_suspend(Coroutine::HandleType h);
    void await_resume() const noexcept {}
};
struct WaitWhile {
    explicit WaitWhile(std::function<bool()> p) : predicate(std::move(p)) {}
    std::function<bool()> predicate;
    bool await_ready() const { return !predicate(); }
    void await_suspend(Coroutine::HandleType h);
    void await_resume() const noexcept {}
};

namespace Detail {
void SuspendOnCondition(Coroutine::HandleType h, std::function<bool()> keepWaiting);
}

// co_await on a shared wait condition, or on one by value.
struct ConditionAwaiter {
    explicit ConditionAwaiter(std::shared_ptr<IWaitCondition> c) : condition(std::move(c)) {}
    std::shared_ptr<IWaitCondition> condition;
    bool await_ready() const { return !condition || !condition->KeepWaiting(); }
    void await_suspend(Coroutine::HandleType h) {
        auto c = condition;
        Detail::SuspendOnCondition(h, [c] { return c->KeepWaiting(); });
    }
    void await_resume() const noexcept {}
};
template <class T, class = std::enable_if_t<std::is_base_of_v<IWaitCondition, T>>>
ConditionAwaiter operator co_await(std::shared_ptr<T> c) {
    return ConditionAwaiter(std::move(c));
}
template <class T, class = std::enable_if_t<std::is_base_of_v<IWaitCondition, std::decay_t<T>> &&
                                            !std::is_lvalue_reference_v<T>>>
ConditionAwaiter operator co_await(T&& c) {
    return ConditionAwaiter(std::make_shared<std::decay_t<T>>(std::move(c)));
}
template <class T, class = std::enable_if_t<std::is_base_of_v<IWaitCondition, T>>>
ConditionAwaiter operator co_await(std::unique_ptr<T> c) {
    return ConditionAwaiter(std::shared_ptr<IWaitCondition>(std::move(c)));
}

// The frame's resumption of coroutines.
class Scheduler {
public:
    static CoroutineHandle Start(Component* owner, Coroutine coroutine);
    // Step 3 of the frame: next-frame, seconds, condition and child waits begun in an earlier frame.
    static void ResumeFrame();
    // Step 6 of the frame: end-of-frame waits.
    static void ResumeEndOfFrame();
    static void StopAll(Component* owner);
    static void Stop(const std::shared_ptr<CoroutineState>& state);
    static size_t RunningCount();
    static size_t CountFor(const Component* owner);
    static void Clear();

private:
    friend struct Coroutine::NestedAwaiter;
    static std::shared_ptr<CoroutineState> StartNested(Coroutine::HandleType parent, Coroutine::HandleType child);
};

} // namespace Velmora::Engine
