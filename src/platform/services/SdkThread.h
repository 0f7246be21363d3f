#pragma once
// The thread an SDK stand-in raises its events on, as real ad SDKs do. raise() runs an event there
// and waits until it has run, so events keep the order in which they happened and a seeded run
// stays repeatable, while the event handlers never run on the main thread.
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace vd {

class SdkThread {
public:
    SdkThread();
    ~SdkThread();
    SdkThread(const SdkThread&) = delete;
    SdkThread& operator=(const SdkThread&) = delete;

    void raise(std::function<void()> event);
    std::thread::id id() const { return thread_.get_id(); }

private:
    void run();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::function<void()> job_;
    bool busy_ = false;
    bool stop_ = false;
    std::thread thread_; // last: it starts once the rest is ready
};

} // namespace vd
