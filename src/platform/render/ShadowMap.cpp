/*
 * Keeps a depth texture with its own framebuffer and builds the matrix that projects the world
 * onto it along the sunlight. ensure must come first: it creates the GL objects and stores the
 * size that fit divides by and bindForWriting uses. The context generation saved with the objects
 * tells whether their names belong to the current context.
 */
#include "platform/render/ShadowMap.h"

#include "platform/render/GlContext.h"

#include <cmath>
#include <epoxy/gl.h>
#include <glm/gtc/matrix_transform.hpp>

namespace vd::gl {

ShadowMap::~ShadowMap() {
    // Names from an earlier context are left alone, as the same numbers may belong to other
    // objects in the current one.
    if (fbo_ && contextAlive() && generation_ == contextGeneration()) {
        glDeleteFramebuffers(1, &fbo_);
        glDeleteTextures(1, &texture_);
    }
}

void ShadowMap::ensure(int size) {
    if (fbo_ && size == size_ && generation_ == contextGeneration()) return;
    if (fbo_ && generation_ == contextGeneration()) {
        glDeleteFramebuffers(1, &fbo_);
        glDeleteTextures(1, &texture_);
    }
    size_ = size;
    generation_ = contextGeneration();
    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    // 16 bits resolve 5 mm over the light's 300 m, far finer than the look-up's bias (24 cm), and
    // software GL reads half the memory a look-up.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT16, size, size, 0, GL_DEPTH_COMPONENT, GL_FLOAT, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // A look-up returns the result of a depth comparison, as the surface shader's sampler2DShadow
    // requires.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glGenFramebuffers(1, &fbo_);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture_, 0);
    // No colour is attached, so colour drawing and reading are turned off to keep the framebuffer
    // complete.
    glDrawBuffer(GL_NONE);
    glReadBuffer(GL_NONE);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

glm::mat4 ShadowMap::fit(glm::vec3 focus, glm::vec3 sunDirection, float radius) {
    const glm::vec3 dir = glm::normalize(sunDirection);
    // Near a vertical sun, Y would be almost parallel to the view and give lookAt no usable
    // sideways axis.
    const glm::vec3 up = std::abs(dir.y) > 0.95f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
    constexpr float kDepthRange = 300.0f; // m along the light: tall scenery behind the focus still shades it
    // The eye sits 150 m back towards the sun, so the focus lies halfway through the depth range.
    glm::mat4 view = glm::lookAtLH(focus - dir * kDepthRange * 0.5f, focus, up);
    // Snap the focus to the texel grid in light space.
    const float texel = 2.0f * radius / static_cast<float>(size_);
    glm::vec4 origin = view * glm::vec4(focus, 1.0f);
    const glm::vec2 snapped = glm::floor(glm::vec2(origin) / texel) * texel;
    view = glm::translate(glm::mat4(1.0f), glm::vec3(snapped - glm::vec2(origin), 0.0f)) * view;
    const glm::mat4 projection = glm::orthoLH_NO(-radius, radius, -radius, radius, 0.1f, kDepthRange);
    return projection * view;
}

void ShadowMap::bindForWriting() const {
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glViewport(0, 0, size_, size_);
}

} // namespace vd::gl
