#pragma once
// The race's black curtain: each time it is shown it starts opaque and fades out over `seconds`
// (scaled time), the look of the screen coming back from black.
#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"
#include "platform/ui/Image.h"

namespace vd {

class CurtainFade : public Component {
public:
    ObjectRef<Image> curtain;
    float seconds = 0.6f;

protected:
    void onEnable() override;
    void update() override;

private:
    float shown_ = 0.0f; // s since shown
};

} // namespace vd
