#pragma once
// Base of everything a scene owns. Each object holds a slot in a handle table whose generation
// changes when the object dies, so a weak reference tells a live target from a dead one with
// one compare.
#include <cstdint>

namespace vd {

struct Handle {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0; // 0 never names a live object
};

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    Handle handle() const { return handle_; }
    // True while the object exists; false once it has been destroyed (a weak reference's target).
    static bool alive(Handle handle);

private:
    Handle handle_;
};

} // namespace vd
