#pragma once
// Whether a GL context is current on this thread: GPU objects are created and freed only then,
// so that meshes and textures also live in headless runs, where they are never drawn. Each new
// context has a new generation; GPU names from an older one are dropped, not freed.
#include <cstdint>

namespace vd::gl {

bool contextAlive();
std::uint32_t contextGeneration();
void setContextAlive(bool alive);

} // namespace vd::gl
