#pragma once
// A digest of what the physics rides by: the fixed step, gravity, every bicycle's settings and a
// revision number. A replay recorded under another digest would not ride the same, so it is kept
// but not raced or played as proof.
#include <cstdint>

namespace vd {

// Raised by hand when the physics changes on purpose in a way the settings do not show (a new
// friction model, a solver change): the golden run's digest in the replay tests moves with it.
inline constexpr std::uint64_t kPhysicsRevision = 1;

std::uint64_t physicsDigest();

} // namespace vd
