#pragma once
// Base of everything a scene owns. Each object holds a slot in a handle table whose generation
// changes when the object dies, so a weak reference tells a live target from a dead one with
// one compare.
#include <cstddef>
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
    // Inline: every weak reference asks it, many times a frame.
    static bool alive(Handle handle) {
        return handle.generation != 0 && handle.slot < generationCount_ && generations_[handle.slot] == handle.generation;
    }
    // How many objects exist now: what a long run must come back to once its scenery is recycled.
    static std::size_t liveCount();

private:
    // The handle table's generations as the references read them, kept by Object.cpp whenever
    // the table grows (plain values, so they are valid before any constructor runs).
    static inline const std::uint32_t* generations_ = nullptr;
    static inline std::uint32_t generationCount_ = 0;

    Handle handle_;
};

} // namespace vd
