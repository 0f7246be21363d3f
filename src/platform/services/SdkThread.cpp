/*
 * Passes one job at a time from the calling thread to a worker and blocks the caller until it has
 * run. mutex_ guards job_, busy_ and stop_.
 */
#include "platform/services/SdkThread.h"

namespace vd {

SdkThread::SdkThread() : thread_([this] { run(); }) {}

SdkThread::~SdkThread() {
    {
        const std::lock_guard lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

void SdkThread::raise(std::function<void()> event) {
    if (!event) return;
    // Waiting here would deadlock: the worker would wait for itself.
    if (std::this_thread::get_id() == thread_.get_id()) return event(); // raised from an event
    std::unique_lock lock(mutex_);
    wake_.wait(lock, [this] { return !busy_; });
    job_ = std::move(event);
    busy_ = true;
    wake_.notify_all();
    wake_.wait(lock, [this] { return !busy_; });
}

void SdkThread::run() {
    std::unique_lock lock(mutex_);
    while (true) {
        wake_.wait(lock, [this] { return stop_ || busy_; });
        // Checked before stop_, so a job already handed over still runs during shutdown.
        if (busy_) {
            auto job = std::move(job_);
            lock.unlock();
            job();
            lock.lock();
            busy_ = false;
            wake_.notify_all();
            continue;
        }
        if (stop_) return;
    }
}

} // namespace vd
