#pragma once
// Buttons standing in one row, centred on those shown: hiding one closes the gap.
#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"
#include "platform/ui/RectTransform.h"

#include <vector>

namespace vd {

class CentredButtonRow : public Component {
public:
    std::vector<ObjectRef<RectTransform>> buttons; // left to right, all in frames of the same size
    float spacing = 220.0f;                        // canvas units between centres

protected:
    void lateUpdate() override;
};

} // namespace vd
