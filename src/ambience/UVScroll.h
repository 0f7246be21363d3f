#pragma once
// Scrolls the texture of the renderer on its object (running water, a moving banner).
#include "platform/core/Component.h"
#include "platform/core/ComponentLookup.h"
#include "platform/render/MeshRenderer.h"

namespace vd {

class UVScroll : public Component {
public:
    float scrollSpeed_X = 0.5f; // texture repeats per second
    float scrollSpeed_Y = 0.5f;

protected:
    void update() override;

private:
    ComponentLookup<MeshRenderer> renderer_;
};

} // namespace vd
