#pragma once
// Turns a component's handler into a callback that other threads may call: the call is posted to
// the engine's main-thread dispatcher and runs at the start of the next frame, and only if the
// component still lives then (a scene that died meanwhile is simply not reached).
#include "platform/core/Engine.h"
#include "platform/core/ObjectRef.h"

#include <functional>
#include <tuple>
#include <type_traits>

namespace vd {

template <typename T, typename... Args> std::function<void(Args...)> relayToMainThread(T& owner, void (T::*handler)(Args...)) {
    MainThreadDispatcher* dispatcher = &Engine::current().dispatcher();
    const ObjectRef<T> self(&owner);
    return [dispatcher, self, handler](Args... args) {
        dispatcher->post([self, handler, saved = std::tuple<std::decay_t<Args>...>(args...)] {
            if (T* target = self.get()) std::apply([&](const auto&... a) { (target->*handler)(a...); }, saved);
        });
    };
}

} // namespace vd
