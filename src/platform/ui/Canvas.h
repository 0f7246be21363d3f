#pragma once
// The root of a UI: laid out at a reference resolution (1280×720) and scaled so that the whole
// reference area fits the screen; a screen of another shape gains room beyond it on one axis
// (anchors place corner controls there), so a centred panel is never cut at the sides or the top.
// Higher sorting orders draw on top and take pointers first.
#include "platform/core/Component.h"
#include "platform/ui/UiTypes.h"

namespace vd {

class Canvas : public Component {
public:
    glm::vec2 referenceResolution{1280.0f, 720.0f};
    int sortingOrder = 0;

    // Screen pixels per canvas unit for a screen of this size.
    float scaleFactor(glm::vec2 screenSize) const;
    float scaleFactor() const { return scaleFactor(screenSize()); }

    // The size the UI is laid out for: the window's (or a screenshot's) pixels, 1280×720 headless.
    static glm::vec2 screenSize();
    static void setScreenSize(glm::vec2 size);

protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;
};

} // namespace vd
