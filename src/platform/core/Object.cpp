/*
 * Pairs each object with a table slot and that slot's current generation, then bumps the
 * generation on destruction so old handles stop matching even after the slot is reused.
 */
#include "platform/core/Object.h"

#include <vector>

namespace vd {
namespace {

struct HandleTable {
    std::vector<std::uint32_t> generations{0}; // slot 0 is never handed out
    std::vector<std::uint32_t> freeSlots;
};

HandleTable& table() {
    static HandleTable t;
    return t;
}

} // namespace

Object::Object() {
    HandleTable& t = table();
    if (t.freeSlots.empty()) {
        handle_.slot = static_cast<std::uint32_t>(t.generations.size());
        t.generations.push_back(1);
        // push_back may have moved the array, so the pointer that alive() reads is taken again.
        generations_ = t.generations.data();
        generationCount_ = static_cast<std::uint32_t>(t.generations.size());
    } else {
        handle_.slot = t.freeSlots.back();
        t.freeSlots.pop_back();
    }
    handle_.generation = t.generations[handle_.slot];
}

std::size_t Object::liveCount() {
    const HandleTable& t = table();
    return t.generations.size() - 1 - t.freeSlots.size();
}

Object::~Object() {
    HandleTable& t = table();
    std::uint32_t& generation = t.generations[handle_.slot];
    // Generation 1 becomes 2; a wrap skips 0, which alive() treats as dead.
    if (++generation == 0) generation = 1;
    t.freeSlots.push_back(handle_.slot);
}

} // namespace vd
