/*
 * Checks how the software rasteriser's threads are tied to processor cores. The decision is tested
 * first as a pure function of thread count and allowed cores. The window test then finds the real
 * llvmpipe threads through Linux's /proc, confines the calling thread to as many cores as there
 * are threads, asks for pinning and reads back each thread's cores.
 */
#include "RenderFixture.h"

#include "platform/render/RasteriserThreads.h"

#include <filesystem>
#include <fstream>
#include <sched.h>
#include <set>

namespace vd::test {
namespace {

TEST(RasteriserCoresTest, PinsOnlyWhenThereIsExactlyOneCorePerThread) {
    struct Case {
        int threads;
        std::vector<int> allowed, expected;
    };
    const Case cases[] = {
        {2, {4, 5}, {4, 5}},
        {4, {0, 1, 2, 3}, {0, 1, 2, 3}},
        {2, {0, 1, 2, 3}, {}}, // spare cores: the scheduler may use them
        {3, {1, 2}, {}},       // more threads than cores: pinning would stack them for good
        {1, {7}, {}},
        {0, {}, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(gl::rasteriserCores(c.threads, c.allowed), c.expected) << c.threads;
}

// Lists the cores a thread may run on, in ascending order; 0 means the calling thread. The list is
// empty if the query fails, for instance because the thread has ended.
std::vector<int> coresOf(pid_t thread) {
    cpu_set_t set;
    CPU_ZERO(&set);
    std::vector<int> cores;
    if (sched_getaffinity(thread, sizeof set, &set) != 0) return cores;
    for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu)
        if (CPU_ISSET(cpu, &set)) cores.push_back(cpu);
    return cores;
}

std::vector<pid_t> llvmpipeThreads() {
    std::vector<pid_t> found;
    // Linux keeps one directory per thread here, named after the thread's ID, with the thread's
    // name in its comm file.
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
        std::ifstream comm(task.path() / "comm");
        std::string name;
        if (std::getline(comm, name) && name.rfind("llvmpipe-", 0) == 0)
            found.push_back(std::stoi(task.path().filename().string()));
    }
    return found;
}

// Restores this thread's cores when the test ends, however it ends.
struct KeepCores {
    cpu_set_t saved;
    KeepCores() { sched_getaffinity(0, sizeof saved, &saved); }
    ~KeepCores() { sched_setaffinity(0, sizeof saved, &saved); }
};

class RasteriserThreadsTest : public RenderTest {};

TEST_F(RasteriserThreadsTest, AGameGivenOneCorePerThreadPinsEachToACoreOfItsOwn) {
    const std::vector<pid_t> threads = llvmpipeThreads();
    const std::vector<int> mine = coresOf(0);
    // A single thread is not enough, since the rule above pins nothing for one thread on one core.
    if (window->rendererName().rfind("llvmpipe", 0) != 0 || threads.size() < 2 || mine.size() < threads.size())
        GTEST_SKIP() << "needs llvmpipe with at least as many cores as threads";
    // This has to come before the confinement below, which takes the spare cores away.
    if (mine.size() > threads.size()) {
        EXPECT_TRUE(gl::pinRasteriserThreads(window->rendererName()).empty()) << "with spare cores nothing is pinned";
    }

    const KeepCores keep;
    cpu_set_t confined;
    CPU_ZERO(&confined);
    const std::vector<int> given(mine.begin(), mine.begin() + static_cast<std::ptrdiff_t>(threads.size()));
    for (int core : given) CPU_SET(core, &confined);
    // Changes the calling thread only; the rasteriser's threads keep their own cores until they
    // are pinned.
    ASSERT_EQ(sched_setaffinity(0, sizeof confined, &confined), 0);
    EXPECT_EQ(gl::pinRasteriserThreads(window->rendererName()), given);
    std::set<int> used;
    for (pid_t thread : threads) {
        const std::vector<int> cores = coresOf(thread);
        ASSERT_EQ(cores.size(), 1u) << "thread " << thread;
        used.insert(cores.front());
    }
    // Each thread has exactly one core, so this set can only match all the given cores if no two
    // threads share one.
    EXPECT_EQ(used, std::set<int>(given.begin(), given.end())) << "one thread per core";
    frames(1);
    EXPECT_FALSE(renderer->readLastFrame().empty()) << "the pinned threads still draw";
}

} // namespace
} // namespace vd::test
