#pragma once
// Hands work from other threads to the main thread. The ad and analytics SDKs raise their events
// on threads of their own; what those events do to the game is posted here and runs at the start
// of the next frame, so game state is only ever touched on the main thread.
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace vd {

class MainThreadDispatcher {
public:
    MainThreadDispatcher() : mainThread_(std::this_thread::get_id()) {}

    // Safe from any thread; the call runs on the main thread in the next deliver().
    void post(std::function<void()> call);
    // Runs everything posted so far, in posting order (the loop calls it as a frame begins).
    // Calls posted while it runs wait for the next frame.
    void deliver();
    void clear();

    bool onMainThread() const { return std::this_thread::get_id() == mainThread_; }
    std::size_t pending() const;

private:
    std::thread::id mainThread_;
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> queue_;
};

} // namespace vd
