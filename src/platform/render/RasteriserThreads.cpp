/*
 * Finds the process's llvmpipe threads through /proc and the cores it may run on, and ties one
 * thread to each core when the two counts match. Every failure on the way leads to fewer pinned
 * threads or none, not to a stop.
 */
#include "platform/render/RasteriserThreads.h"

#include "platform/core/Log.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sched.h>
#include <string_view>

namespace vd::gl {
namespace {

std::vector<int> allowedCores() {
    cpu_set_t set;
    CPU_ZERO(&set);
    std::vector<int> cores;
    // On failure the list stays empty, which rasteriserCores answers with no pinning.
    if (sched_getaffinity(0, sizeof set, &set) != 0) return cores;
    for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu)
        if (CPU_ISSET(cpu, &set)) cores.push_back(cpu);
    return cores;
}

// Thread ids of this process whose name starts with `prefix`, in the order of their names.
std::vector<std::pair<std::string, int>> threadsNamed(std::string_view prefix) {
    std::vector<std::pair<std::string, int>> found;
    std::error_code error;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task", error)) {
        std::ifstream comm(task.path() / "comm");
        std::string name;
        // A thread may end between the listing and this read; it is then skipped.
        if (!std::getline(comm, name) || name.rfind(prefix, 0) != 0) continue;
        try {
            found.emplace_back(name, std::stoi(task.path().filename().string()));
        } catch (const std::exception&) {
        }
    }
    // Names sort as text, so a suffix of 10 comes before 2; any one-to-one pairing with the cores
    // will do.
    std::sort(found.begin(), found.end());
    return found;
}

} // namespace

std::vector<int> rasteriserCores(int threadCount, const std::vector<int>& allowed) {
    // 4 threads on 4 cores get all four; 4 threads on 8 cores, or a single thread, get none.
    if (threadCount <= 1 || threadCount != static_cast<int>(allowed.size())) return {};
    return allowed;
}

std::vector<int> pinRasteriserThreads(const std::string& rendererName) {
    if (rendererName.rfind("llvmpipe", 0) != 0) return {};
    if (const char* setting = std::getenv("VARDUNE_PIN_RASTERISER"); setting && std::string_view(setting) == "0")
        return {};
    const auto threads = threadsNamed("llvmpipe-");
    const std::vector<int> cores = rasteriserCores(static_cast<int>(threads.size()), allowedCores());
    // Cores are non-empty only when their number equals the threads', so the index fits both
    // lists.
    for (std::size_t i = 0; i < cores.size(); ++i) {
        cpu_set_t one;
        CPU_ZERO(&one);
        CPU_SET(cores[i], &one);
        if (sched_setaffinity(threads[i].second, sizeof one, &one) != 0) {
            Log::warning("Could not pin the rasteriser thread ", threads[i].first, " to core ", cores[i]);
            // Threads pinned before the failure stay pinned, and only their cores are returned.
            return {cores.begin(), cores.begin() + static_cast<std::ptrdiff_t>(i)};
        }
    }
    if (!cores.empty()) Log::info("Rasteriser threads pinned one to a core (", cores.size(), " cores)");
    return cores;
}

} // namespace vd::gl
