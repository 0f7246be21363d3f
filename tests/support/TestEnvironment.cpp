// Every test binary runs with a software GL display, a silent audio device and a small GL thread
// pool unless the caller chose otherwise, whether ctest, make or a developer starts it.
#include <cstdlib>

namespace {

struct TestEnvironment {
    TestEnvironment() {
        ::setenv("SDL_VIDEODRIVER", "offscreen", 0);
        ::setenv("SDL_AUDIODRIVER", "dummy", 0);
        ::setenv("LP_NUM_THREADS", "2", 0);
    }
};

const TestEnvironment environment;

} // namespace
