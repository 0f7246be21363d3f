#pragma once
// Software GL (Mesa's llvmpipe) shades pixels on threads of its own. Given exactly as many cores
// as it has threads (a two-core machine, or a game confined to two cores), the scheduler was seen
// to stack two of them on one core for milliseconds while the other core idled, which split frame
// times into two levels. Pinning each thread to a core of its own keeps them apart. With more
// cores than threads the scheduler is left to spread them (other programs may need those cores),
// and other drivers' threads are never touched.
#include <string>
#include <vector>

namespace vd::gl {

// The core for each of `threadCount` threads, from the cores the game may run on; empty when the
// threads are better left to the scheduler.
std::vector<int> rasteriserCores(int threadCount, const std::vector<int>& allowedCores);

// Pins this process's llvmpipe threads as rasteriserCores says; returns the cores used (empty:
// nothing pinned). Set VARDUNE_PIN_RASTERISER=0 to leave them alone.
std::vector<int> pinRasteriserThreads(const std::string& rendererName);

} // namespace vd::gl
