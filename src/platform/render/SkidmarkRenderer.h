#pragma once
// Draws the car kit's skid-mark strips (SkidmarkStrips on the same object): their triangle arrays
// become a mesh in translucent tyre rubber whenever they are rebuilt. The object should sit at
// the world origin, as the strips are in world space.
#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/services/SkidmarkStrips.h"

#include <cstdint>

namespace vd {

class SkidmarkRenderer : public Component {
public:
    ObjectRef<SkidmarkStrips> strips; // default: the one on the same object
    MaterialPtr material;             // default: translucent rubber in the strips' colour
    const Mesh& mesh() const { return *mesh_; }

protected:
    void awake() override;
    void lateUpdate() override;

private:
    MeshPtr mesh_ = std::make_shared<Mesh>("skidmarks");
    std::uint64_t shownVersion_ = 0;
};

} // namespace vd
