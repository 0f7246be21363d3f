/*
 * Advances the track by switching pieces and blocks on and off by index; an index outside its
 * list, or an empty slot, is skipped.
 */
#include "race/FreemodeLevels.h"

namespace vd {
namespace {

void setActiveAt(const std::vector<ObjectRef<GameObject>>& list, int index, bool active) {
    if (index >= 0 && index < static_cast<int>(list.size()) && list[static_cast<std::size_t>(index)])
        list[static_cast<std::size_t>(index)]->setActive(active);
}

} // namespace

void FreemodeLevels::Freemode() {
    setActiveAt(Blocks, PreviousLevel, false);
    if (PreviousLevel > 0) {
        setActiveAt(Levels, NextLevel, true);
        setActiveAt(Levels, PreviousLevel, false);
    } else {
        // On the first advance from 0 and 0, block 0 hides, NextLevel becomes 1, piece 1 shows and
        // then block 1 shows.
        ++NextLevel;
        setActiveAt(Levels, NextLevel, true);
    }
    ++PreviousLevel;
    setActiveAt(Blocks, PreviousLevel, true);
}

} // namespace vd
