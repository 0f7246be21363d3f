#pragma once
// A label or image that blinks while its object is active: on 0.3 s, off 0.3 s.
#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace vd {

inline constexpr float kBlinkSeconds = 0.3f;

class BlinkImage : public Component {
public:
    ObjectRef<Image> flashingText;

protected:
    void onEnable() override;
};

class BlinkText : public Component {
public:
    ObjectRef<Text> flashingText;

protected:
    void onEnable() override;
};

// Switches `target` on and off every kBlinkSeconds for as long as its owner runs.
Routine blink(ObjectRef<Component> target);

} // namespace vd
