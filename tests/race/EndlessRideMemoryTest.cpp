// A long free ride stays in the memory it started in: the endless track recycles its pieces and
// block triggers, so riding past block after block leaves nothing behind.
#include "RaceSceneFixture.h"

#include "platform/core/Object.h"
#include "race/FreemodeLevels.h"
#include "scenes/RaceScene.h"

#include <gtest/gtest.h>
#include <malloc.h>

namespace vd {
namespace {

using test::RaceSceneTest;

class EndlessRideMemoryTest : public RaceSceneTest {
protected:
    EndlessRideMemoryTest() { setRaceAutopilot(RaceBot::Autopilot, false); }
    ~EndlessRideMemoryTest() override { setRaceAutopilot(RaceBot::None, false); }

    // Rides on with the autopilot until `blocks` block triggers have been passed.
    void rideTo(int blocks) {
        const FreemodeLevels& track = *GameObject::findObjectOfType<FreemodeLevels>();
        for (int frame = 0; track.blocksPassed < blocks; ++frame) {
            ASSERT_LT(frame, blocks * 2000) << "stuck after " << track.blocksPassed << " blocks";
            steps(1);
        }
    }
    static std::size_t heapInUse() {
        const struct mallinfo2 heap = mallinfo2();
        return heap.uordblks + heap.hblkhd; // small blocks and those mapped apart
    }
};

TEST_F(EndlessRideMemoryTest, TwoHundredBlocksLeaveNoObjectAndNoMemoryBehind) {
    race(1, GAME_MODES::FREE);
    rideTo(12); // once round the loop: every piece has been shown and hidden once
    const std::size_t objects = Object::liveCount();
    const std::size_t heap = heapInUse();
    rideTo(212);
    EXPECT_EQ(Object::liveCount(), objects);
    // Each frame's time once stayed in the run's figures: 200 blocks are some 90,000 frames.
    EXPECT_LT(heapInUse(), heap + 64 * 1024) << "bytes in use before: " << heap;
}

} // namespace
} // namespace vd
