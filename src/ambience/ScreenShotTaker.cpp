/*
 * Polls three keys each frame and acts on one at most: P comes before R, and R before S.
 */
#include "ambience/ScreenShotTaker.h"

#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/os/DataFolder.h"
#include "platform/render/Screenshot.h"

#include <ctime>

namespace vd {

// Names go down to the second, so two shots within the same second get the same path.
std::string ScreenShotTaker::fileName() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // The name takes 23 characters and a terminator.
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d_%H-%M-%S.png", &local);
    return text;
}

void ScreenShotTaker::update() {
    if (Input::getKeyDown("p")) Time::setTimeScale(kFrozenTimeScale);
    else if (Input::getKeyDown("r")) Time::setTimeScale(1.0f);
    else if (Input::getKeyDown("s")) Screenshot::capture(DataFolder::path() + "/" + fileName(), kSuperSize);
}

} // namespace vd
