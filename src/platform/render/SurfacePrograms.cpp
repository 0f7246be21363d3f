/*
 * Builds surface shader programs on demand and keeps their uniforms current. beginFrame stores the
 * values a view shares, use picks or compiles a variant and sends it those values the first time
 * it is bound in that view, and setModel then writes per-object matrices. The order matters:
 * setModel goes through the entry that use left bound, and beginFrame clears it.
 */
#include "platform/render/SurfacePrograms.h"

#include "platform/render/Shaders.h"

#include <epoxy/gl.h>
#include <glm/gtc/type_ptr.hpp>
#include <string>

namespace vd::gl {
namespace {

// GLSL wants #version ahead of everything else, so the body must not carry its own. FACE_LIGHT is
// 1 only when the variant is both lit and flat-faced.
std::string withDefines(const SurfaceVariant& v, const char* body) {
    return "#version 330 core\n#define LIT " + std::to_string(int(v.lit)) + "\n#define TEXTURED " +
           std::to_string(int(v.textured)) + "\n#define SHADOWS " + std::to_string(int(v.shadows)) +
           "\n#define SPECULAR " + std::to_string(int(v.specular)) + "\n#define FOG " + std::to_string(v.fogMode) +
           "\n#define PER_FACE " + (v.flatFaces ? "flat" : "") + "\n#define FACE_LIGHT " +
           std::to_string(int(v.lit && v.flatFaces)) + "\n" + body;
}

} // namespace

void SurfacePrograms::beginFrame(const SurfaceFrame& frame) {
    frame_ = frame;
    // Entries start at frame 0 and this count is raised before use, so a newly compiled variant
    // never passes for up to date.
    ++frameNumber_;
    bound_ = nullptr;
}

const Program& SurfacePrograms::use(const SurfaceVariant& variant) {
    // The slot comes from packed bits: lit, textured and fog mode 2 give 1 + 2 + 32 = 35. fogMode
    // must stay within 0..3 or it spills into the flatFaces bit.
    std::unique_ptr<Entry>& slot = entries_[static_cast<std::size_t>(variant.index())];
    if (!slot) {
        slot = std::make_unique<Entry>();
        slot->program = Program("surface " + std::to_string(variant.index()),
                                withDefines(variant, shaders::kSurfaceVertex).c_str(),
                                withDefines(variant, shaders::kSurfaceFragment).c_str());
        slot->model = slot->program.uniform("uModel");
        slot->modelViewProjection = slot->program.uniform("uModelViewProjection");
        slot->normalMatrix = slot->program.uniform("uNormalMatrix");
    }
    Entry& entry = *slot;
    entry.program.use();
    bound_ = &entry;
    if (entry.frame != frameNumber_) upload(entry);
    return entry.program;
}

void SurfacePrograms::upload(Entry& entry) const {
    const Program& p = entry.program;
    p.set("uLightViewProjection", frame_.lightViewProjection);
    p.set("uCameraPosition", frame_.cameraPosition);
    p.set("uSunDirection", frame_.sunDirection);
    p.set("uSunColor", frame_.sunColor);
    p.set("uAmbientSky", frame_.ambientSky);
    p.set("uAmbientGround", frame_.ambientGround);
    p.set("uShadowStrength", frame_.shadowStrength);
    p.set("uShadowTexel", frame_.shadowTexel);
    p.set("uFogColor", frame_.fogColor);
    p.set("uFogParams", frame_.fogParams);
    // Samplers hold texture unit numbers, so the surface texture belongs on unit 0 and the shadow
    // map on unit 1.
    p.set("uTexture", 0);
    p.set("uShadowMap", 1);
    entry.frame = frameNumber_;
}

void SurfacePrograms::setModel(const glm::mat4& model) const {
    const glm::mat4 mvp = frame_.viewProjection * model;
    glUniformMatrix4fv(bound_->model, 1, GL_FALSE, glm::value_ptr(model));
    glUniformMatrix4fv(bound_->modelViewProjection, 1, GL_FALSE, glm::value_ptr(mvp));
    // A negative location skips the matrix inverse. Otherwise the inverse transpose keeps normals
    // perpendicular under uneven scale: stretching x by 2 scales a normal's x by 0.5.
    if (bound_->normalMatrix >= 0) {
        const glm::mat3 normal = glm::transpose(glm::inverse(glm::mat3(model)));
        glUniformMatrix3fv(bound_->normalMatrix, 1, GL_FALSE, glm::value_ptr(normal));
    }
}

} // namespace vd::gl
