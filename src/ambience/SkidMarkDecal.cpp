/*
 * Builds the skid mark template on the first call and returns that same one afterwards. Marks made
 * from it share a single mesh and material; only their objects are new.
 */
#include "ambience/SkidMarkDecal.h"

#include "ambience/skidMarksDestroy.h"
#include "platform/core/GameObject.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"

namespace vd {

std::shared_ptr<const Template> skidMarkDecalTemplate() {
    static const std::shared_ptr<const Template> decal = [] {
        MeshBuilder builder;
        builder.plane({0.0f, 0.0f, 0.0f}, {0.2f, 0.3f}); // m: a tyre's width, a little over a step's travel
        MeshPtr mesh = builder.build("skidMark");
        MaterialPtr material = makeMaterial("skidMark", rgb(0x141414, 0.75f), ShaderKind::Unlit);
        material->blend = BlendMode::Transparent;
        material->castShadows = false;
        // Capturing by value keeps the mesh and material alive for as long as the template.
        return std::make_shared<const Template>(Template{"skidMark", [mesh, material](GameObject& root) {
            // The renderer goes on this child, so a lookup on the root alone finds none.
            GameObject& patch = createGameObject("patch", &root.transform());
            patch.addComponent<MeshRenderer>(mesh, material).castShadows = false;
            root.addComponent<skidMarksDestroy>();
        }});
    }();
    return decal;
}

} // namespace vd
