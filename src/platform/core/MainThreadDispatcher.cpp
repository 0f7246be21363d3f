/*
 * Guards a queue of calls with a mutex; deliver() takes the whole queue at once and runs it after
 * releasing the lock.
 */
#include "platform/core/MainThreadDispatcher.h"

namespace vd {

void MainThreadDispatcher::post(std::function<void()> call) {
    const std::lock_guard lock(mutex_);
    queue_.push_back(std::move(call));
}

void MainThreadDispatcher::deliver() {
    std::vector<std::function<void()>> due;
    {
        const std::lock_guard lock(mutex_);
        // With the lock released before the calls run, a call may itself post() without
        // deadlocking.
        due.swap(queue_);
    }
    for (auto& call : due)
        if (call) call();
}

void MainThreadDispatcher::clear() {
    const std::lock_guard lock(mutex_);
    queue_.clear();
}

std::size_t MainThreadDispatcher::pending() const {
    const std::lock_guard lock(mutex_);
    return queue_.size();
}

} // namespace vd
