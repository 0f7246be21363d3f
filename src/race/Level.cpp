/*
 * Switches a level's cameras and releases its kit cars. Turning the cameras off also schedules the
 * staggered car starts, which share one cursor, index, to find the next car.
 */
#include "race/Level.h"

#include "profile/PlayerDataController.h"

#include <algorithm>

namespace vd {

void Level::onEnable() {
    // The kit's cars stay hidden while the profile keeps its car mode at 1.
    if (!PlayerDataController::Instance || PlayerDataController::Instance->playerData.CurrentMode != 1) return;
    for (const auto& car : smartCarList)
        if (car) car->gameObject().setActive(false);
}

void Level::ActiveCamera(int i) {
    for (const auto& camera : CamerasList)
        if (camera) camera->setActive(false);
    // Camera numbers start at 1, so 2 shows entry 1; 0 or a number past the list leaves all
    // cameras off.
    if (i >= 1 && i <= static_cast<int>(CamerasList.size()) && CamerasList[static_cast<std::size_t>(i - 1)])
        CamerasList[static_cast<std::size_t>(i - 1)]->setActive(true);
}

void Level::DeActiveCameras() {
    for (const auto& camera : CamerasList)
        if (camera) camera->setActive(false);
    // The kit's cars start one after another, 1.5 s apart.
    for (std::size_t j = 0; j < smartCarList.size(); ++j) invoke([this] { activeCars(); }, 1.5f * static_cast<float>(j));
}

// Each call enables one car and moves the cursor on, even past an empty entry, so a gap uses up
// its 1.5 s slot without holding up later cars.
void Level::activeCars() {
    if (index < 0 || index >= static_cast<int>(smartCarList.size())) return;
    if (auto& car = smartCarList[static_cast<std::size_t>(index)]) car->setEnabled(true);
    ++index;
}

void Level::setTimesList() {
    std::vector<float> times;
    for (const auto& car : smartCarList)
        if (car) times.push_back(car->endTime - car->startTime);
    std::sort(times.begin(), times.end());
    timesList = std::move(times);
}

} // namespace vd
