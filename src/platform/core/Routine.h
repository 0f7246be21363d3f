#pragma once
// Resumable routines as C++20 coroutines. A routine is a function returning Routine that
// co_awaits one of the waits below; the scheduler resumes it after the frame hooks.
//
//   Routine blink() { for (;;) { light.setActive(!light.activeSelf()); co_await WaitForSeconds{0.5f}; } }
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace vd {

using RoutineId = std::uint64_t;

struct WaitForSeconds { float seconds; };          // scaled game time
struct WaitForSecondsRealtime { float seconds; };  // real time, unaffected by the time scale
struct NextFrame {};                               // resume on the next frame
struct WaitUntil { std::function<bool()> done; };  // checked once a frame

class Routine {
public:
    enum class WaitKind { Frame, ScaledSeconds, RealSeconds, Until };
    struct Wait {
        WaitKind kind = WaitKind::Frame;
        float seconds = 0.0f;
        std::function<bool()> until;
    };

    struct promise_type {
        Wait wait;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        std::suspend_always await_transform(WaitForSeconds w) { return suspendFor({WaitKind::ScaledSeconds, w.seconds, {}}); }
        std::suspend_always await_transform(WaitForSecondsRealtime w) { return suspendFor({WaitKind::RealSeconds, w.seconds, {}}); }
        std::suspend_always await_transform(NextFrame) { return suspendFor({WaitKind::Frame, 0.0f, {}}); }
        std::suspend_always await_transform(WaitUntil w) { return suspendFor({WaitKind::Until, 0.0f, std::move(w.done)}); }

    private:
        std::suspend_always suspendFor(Wait next) {
            wait = std::move(next);
            return {};
        }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { reset(); }

    bool valid() const { return static_cast<bool>(handle_); }
    bool done() const { return !handle_ || handle_.done(); }
    Handle handle() const { return handle_; }
    const Wait& wait() const { return handle_.promise().wait; }
    // Runs up to the next wait; rethrows what the routine threw.
    void resume() {
        handle_.resume();
        if (auto error = std::exchange(handle_.promise().error, nullptr)) std::rethrow_exception(error);
    }

private:
    void reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_{};
};

} // namespace vd
