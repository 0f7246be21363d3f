#pragma once
// Draws a mesh with a material at its object's transform, culled by the object's layer distance.
#include "platform/core/Component.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

namespace vd {

class MeshRenderer : public Component {
public:
    MeshRenderer() = default;
    MeshRenderer(MeshPtr mesh, MaterialPtr material) : mesh(std::move(mesh)), material(std::move(material)) {}

    MeshPtr mesh;
    MaterialPtr material;
    bool castShadows = true;
    // A simpler mesh for far away (trees in the distance), used beyond `lodDistance` (m).
    MeshPtr lodMesh;
    float lodDistance = 0.0f;

    // The mesh to draw for an eye `distance` m away.
    const Mesh& meshAt(float distance) const { return lodMesh && distance > lodDistance ? *lodMesh : *mesh; }

    // A sphere around the mesh in world space, for culling.
    glm::vec4 worldBoundingSphere() const;

protected:
    void onEnable() override;
    void onDisable() override;
};

} // namespace vd
