// Work raised on another thread reaches game code only on the main thread, at the start of the
// next frame, and never reaches a component that died meanwhile.
#include "platform/core/MainThreadRelay.h"
#include "platform/core/Time.h"
#include "platform/services/SdkThread.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>
#include <string>
#include <thread>

namespace vd::test {
namespace {

// Notes where and when the message arrived. A frame of -1 means it never did. The counter is
// static so that it can still be read after the component has been destroyed.
struct Listener : Component {
    static inline int calls = 0;
    std::thread::id thread;
    std::int64_t frame = -1;
    std::string message;
    void onMessage(const std::string& text) {
        ++calls;
        thread = std::this_thread::get_id();
        frame = Time::frameCount();
        message = text;
    }
};

class MainThreadDispatcherTest : public EngineTest {
protected:
    SdkThread sdk;
};

TEST_F(MainThreadDispatcherTest, AnEventRaisedOnAnotherThreadRunsOnTheMainThreadNextFrame) {
    Listener& listener = object("Listener").addComponent<Listener>();
    const auto relayed = relayToMainThread(listener, &Listener::onMessage);
    frames(2);
    const std::int64_t raisedIn = Time::frameCount();

    std::thread::id raisedOn;
    // The callback writes to a local variable that is read right after raise returns, so the test
    // relies on raise waiting until the callback has finished.
    sdk.raise([&] {
        raisedOn = std::this_thread::get_id();
        relayed("loaded");
    });
    EXPECT_NE(raisedOn, std::this_thread::get_id()) << "the SDK raises its events on its own thread";
    EXPECT_EQ(listener.frame, -1) << "nothing reaches the game before the next frame";
    EXPECT_EQ(engine.dispatcher().pending(), 1u);

    frames(1);
    EXPECT_EQ(listener.thread, std::this_thread::get_id());
    EXPECT_EQ(listener.frame, raisedIn + 1);
    EXPECT_EQ(listener.message, "loaded");
}

TEST_F(MainThreadDispatcherTest, AListenerThatDiedBeforeDeliveryIsNotCalled) {
    // The counter is shared by all tests in the process, so an earlier delivery must not count
    // here.
    Listener::calls = 0;
    GameObject& holder = object("Listener");
    const auto relayed = relayToMainThread(holder.addComponent<Listener>(), &Listener::onMessage);
    destroy(&holder);
    // Destruction happens at the end of a frame, so this makes the listener really gone before the
    // event is raised.
    frames(1);
    sdk.raise([&] { relayed("late"); });
    frames(1);
    // The message was taken from the queue and dropped, not left waiting.
    EXPECT_EQ(engine.dispatcher().pending(), 0u);
    EXPECT_EQ(Listener::calls, 0);
}

} // namespace
} // namespace vd::test
