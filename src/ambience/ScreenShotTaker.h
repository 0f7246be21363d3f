#pragma once
// A developer's camera: P freezes the game, R lets it run again, S saves a screenshot at four
// times the screen's resolution into the data folder, named by the local time.
#include "platform/core/Component.h"

#include <string>

namespace vd {

class ScreenShotTaker : public Component {
public:
    static constexpr float kFrozenTimeScale = 0.0001f;
    static constexpr int kSuperSize = 4;

    // "yyyy-MM-dd_HH-mm-ss.png" for the local time now.
    static std::string fileName();

protected:
    void update() override;
};

} // namespace vd
