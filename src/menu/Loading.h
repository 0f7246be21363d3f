#pragma once
// The loading panel's bar: its fill follows the progress it is given (0 to 1).
#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"

namespace vd {

class Image;

class Loading : public Component {
public:
    ObjectRef<Image> fillBar;

    void OnValueUpdate(float value);
};

} // namespace vd
