#pragma once
// Routines: C++20 coroutines run by the World on behalf of a component.
//
//   engine::Routine Door::open() {
//       co_await engine::wait_seconds(0.5f);        // scaled game time
//       co_await engine::wait_until([this] { return ready; });
//       co_await slide();                            // another routine, run inline
//   }
//   ... start_routine(open());
//
// A started routine runs at once up to its first wait, then resumes in the
// Routines phase (after update) of a later frame once its wait is over; an
// end-of-frame wait resumes after rendering of the same frame. Routines stop
// when stopped by handle, all at once, or when their component is disabled
// or destroyed. An exception escaping a routine is logged and ends it.
#include "engine/scene/async_operation.h"

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>

namespace engine {

class Component;
class RoutineScheduler;

namespace detail {

struct RoutineTask;

// Shared between a running routine and its handles.
struct RoutineStatus {
    RoutineTask* task = nullptr;  // null once finished or stopped
};

struct RoutineWait {
    enum class Kind : std::uint8_t { None, NextFrame, ScaledTime, RealTime, Condition, EndOfFrame, Routine, Async };
    Kind kind = Kind::None;
    float seconds = 0.0f;
    std::function<bool()> condition;
    std::shared_ptr<RoutineStatus> routine;
    std::shared_ptr<const AsyncOperation> operation;
    // Filled in when the routine suspends.
    std::uint64_t frame = 0;
    double until = 0.0;
    bool issued_at_end_of_frame = false;
};

}  // namespace detail

class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle h) noexcept;
        void await_resume() noexcept {}
    };

    struct promise_type {
        detail::RoutineTask* task = nullptr;
        std::coroutine_handle<> parent;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept;
    };

    // Runs a routine inside the awaiting one; the awaiter continues when it ends.
    struct ChildAwaiter {
        Handle child;
        bool await_ready() const noexcept { return !child || child.done(); }
        std::coroutine_handle<> await_suspend(Handle parent) noexcept;
        void await_resume() const noexcept {}
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = {}; }
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { reset(); }

    bool valid() const { return static_cast<bool>(handle_); }
    ChildAwaiter operator co_await() && noexcept { return {handle_}; }

private:
    friend class RoutineScheduler;
    explicit Routine(Handle h) : handle_(h) {}
    void reset();
    Handle handle_;
};

// Weak reference to a started routine.
class RoutineHandle {
public:
    RoutineHandle() = default;
    bool is_running() const { return status_ && status_->task != nullptr; }
    explicit operator bool() const { return is_running(); }

private:
    friend class RoutineScheduler;
    friend struct RoutineWaitAwaiter wait_for(const RoutineHandle& routine);
    explicit RoutineHandle(std::shared_ptr<detail::RoutineStatus> s) : status_(std::move(s)) {}
    std::shared_ptr<detail::RoutineStatus> status_;
};

// What a routine can co_await.
struct RoutineWaitAwaiter {
    detail::RoutineWait wait;
    bool await_ready() const noexcept;
    void await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
};

// Resumes in the next frame.
RoutineWaitAwaiter next_frame();
// Resumes once `seconds` of scaled game time have passed (never while time scale is 0).
RoutineWaitAwaiter wait_seconds(float seconds);
// Resumes once `seconds` of unscaled time have passed.
RoutineWaitAwaiter wait_real_seconds(float seconds);
// Resumes in the first later frame in which the condition holds (checked after update).
RoutineWaitAwaiter wait_until(std::function<bool()> condition);
RoutineWaitAwaiter wait_while(std::function<bool()> condition);
// Resumes after rendering of the current frame.
RoutineWaitAwaiter end_of_frame();
// Resumes once another started routine has ended (at once when it has already).
RoutineWaitAwaiter wait_for(const RoutineHandle& routine);
// Resumes once the operation is done (at once when it already is).
RoutineWaitAwaiter wait_for(std::shared_ptr<const AsyncOperation> operation);

inline RoutineWaitAwaiter operator co_await(const RoutineHandle& routine) { return wait_for(routine); }
template <class T>
requires std::is_base_of_v<AsyncOperation, T> RoutineWaitAwaiter
operator co_await(const std::shared_ptr<T>& operation) {
    return wait_for(std::shared_ptr<const AsyncOperation>(operation));
}

}  // namespace engine
