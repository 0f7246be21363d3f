#pragma once
// A soft dark patch on the ground under a bicycle and its rider where the renderer draws no sun
// shadows (the quality levels without a shadow map): without it the bicycle reads as pasted on the
// road. It lies on whatever the bicycle stands over, turned with the bicycle, and fades and
// spreads as the bicycle leaves the ground.
#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"
#include "platform/render/Material.h"

namespace vd {

class GameObject;
class MeshRenderer;

class ContactShadow : public Component {
public:
    float length = 1.9f;      // m along the bicycle
    float width = 0.8f;       // m across it
    float strength = 0.5f;    // darkness at the middle, 0..1
    float restHeight = 0.35f; // m from the object's origin down to the ground on both wheels
    float fadeHeight = 3.0f;  // m of air under the wheels at which the patch is gone

    // How dark and how wide the patch is with `air` m between the wheels and the ground.
    struct Look {
        float darkness; // 0..strength
        float spread;   // factor on the patch's size, ≥ 1
    };
    Look lookAt(float air) const;

protected:
    void start() override;
    void lateUpdate() override;

private:
    ObjectRef<MeshRenderer> patch_;
    MaterialPtr material_; // its own: each bicycle's patch fades by itself
};

} // namespace vd
