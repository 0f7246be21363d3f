/*
 * Holds the context flag and a generation count that rises only when the flag turns from false to
 * true.
 */
#include "platform/render/GlContext.h"

namespace vd::gl {
namespace {
bool g_alive = false;
std::uint32_t g_generation = 0;
} // namespace

bool contextAlive() { return g_alive; }
std::uint32_t contextGeneration() { return g_generation; }
void setContextAlive(bool alive) {
    if (alive && !g_alive) ++g_generation;
    g_alive = alive;
}

} // namespace vd::gl
