#pragma once
// On each dropped skid mark: fades its own copy of the material a little every frame and removes
// the mark after a few seconds.
#include "platform/core/Component.h"
#include "platform/render/Color.h"
#include "platform/render/Material.h"

namespace vd {

class skidMarksDestroy : public Component {
public:
    int destoryThisTime = 3;  // s the mark lives
    float alphaFade = 0.001f; // alpha lost per frame
    MaterialPtr skidMat;      // the first renderer's material among the mark's objects
    Color color{0.0f, 0.0f, 0.0f, 1.0f};

protected:
    void start() override;
    void update() override;
};

} // namespace vd
