#pragma once
// A weak reference to a scene object or component: reads as empty once its target is destroyed.
#include "platform/core/Object.h"

namespace vd {

template <typename T> class ObjectRef {
public:
    ObjectRef() = default;
    ObjectRef(T* target) : target_(target), handle_(target ? target->handle() : Handle{}) {} // NOLINT: implicit by design
    ObjectRef& operator=(T* target) { return *this = ObjectRef(target); }

    T* get() const { return target_ && Object::alive(handle_) ? target_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const ObjectRef& other) const { return get() == other.get(); }
    bool operator==(const T* other) const { return get() == other; }
    void reset() { *this = ObjectRef(); }

private:
    T* target_ = nullptr;
    Handle handle_{};
};

} // namespace vd
