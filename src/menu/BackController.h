#pragma once
// A back key that leads to the menu scene from wherever it is placed: each press of the device's
// back key (Escape, or the pad's B or Back) hides the banner and loads the menu at once.
#include "platform/core/Component.h"

#include <string>

namespace vd {

class BackController : public Component {
public:
    std::string menuScene = "UIScene";

    // What the back key does; also bound to on-screen back buttons.
    void goBack();

protected:
    void update() override;
};

} // namespace vd
