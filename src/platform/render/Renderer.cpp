#include "platform/render/Renderer.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/CoveredPixels.h"
#include "platform/render/EnabledSet.h"
#include "platform/render/GlContext.h"
#include "platform/render/GlProgram.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/PixelBoxBatch.h"
#include "platform/render/QualitySettings.h"
#include "platform/render/RasteriserThreads.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/RenderTarget.h"
#include "platform/render/Screenshot.h"
#include "platform/render/Shaders.h"
#include "platform/render/ShadowMap.h"
#include "platform/render/SurfacePrograms.h"
#include "platform/render/Window.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <epoxy/gl.h>


namespace vd {
namespace {

Renderer* g_current = nullptr;
constexpr float kShadowRadius = 28.0f; // m around the point ahead of the camera that shadows cover

struct Frustum {
    std::array<glm::vec4, 6> planes;
    explicit Frustum(const glm::mat4& m) {
        const glm::mat4 t = glm::transpose(m);
        planes = {t[3] + t[0], t[3] - t[0], t[3] + t[1], t[3] - t[1], t[3] + t[2], t[3] - t[2]};
        for (auto& p : planes) p /= glm::length(glm::vec3(p));
    }
    bool sees(const glm::vec4& sphere) const {
        for (const auto& p : planes)
            if (glm::dot(glm::vec3(p), glm::vec3(sphere)) + p.w < -sphere.w) return false;
        return true;
    }
};

struct DrawItem {
    MeshRenderer* renderer;
    float distance; // m from the camera
    float radius;   // m, of the bounding sphere
    bool fogged;    // reaches into the fog
    bool shadowed;  // reaches into the shadow map
};

// Which bounding spheres reach into the part of the shadow map that can darken them: the shader
// finds every point beside the map or beyond its far side fully sunlit, so such a surface is drawn
// with a program that skips the look-up (the same picture, one texture look-up a pixel fewer).
class ShadowReach {
public:
    explicit ShadowReach(const glm::mat4& lightViewProjection) : lightViewProjection_(lightViewProjection) {
        // How far one metre reaches along each of the map's axes: the same for every sphere.
        const glm::mat3 rows = glm::transpose(glm::mat3(lightViewProjection));
        for (int axis = 0; axis < 3; ++axis) metre_[axis] = glm::length(rows[axis]);
    }
    bool reaches(const glm::vec4& sphere) const {
        const glm::vec4 centre = lightViewProjection_ * glm::vec4(glm::vec3(sphere), 1.0f);
        for (int axis = 0; axis < 3; ++axis) {
            const float reach = sphere.w * metre_[axis];
            if (centre[axis] - reach >= 1.0f) return false;
            if (axis < 2 && centre[axis] + reach <= -1.0f) return false;
        }
        return true;
    }

private:
    glm::mat4 lightViewProjection_;
    glm::vec3 metre_{0.0f};
};
constexpr float kHugeRadius = 40.0f; // m: ground and track surfaces

// Farther than the camera draws the renderer's layer (its cull distance, or the far plane).
bool beyondReach(const Camera& camera, const MeshRenderer& r, const glm::vec4& sphere, float drawDistance) {
    const float reach = camera.cullDistanceFor(r.gameObject().layer()) * drawDistance;
    return glm::length(glm::vec3(sphere) - camera.transform().position()) - sphere.w > reach;
}

glm::vec3 sunDirection() {
    const Light* sun = Light::sun();
    return sun ? sun->transform().forward() : glm::normalize(glm::vec3(0.3f, -1.0f, 0.4f));
}

} // namespace

struct Renderer::Impl {
    gl::SurfacePrograms surfaces;
    gl::Program shadow{"shadow", shaders::kShadowVertex, shaders::kShadowFragment};
    gl::Program sky{"sky", shaders::kSkyVertex, shaders::kSkyFragment};
    gl::Program edgeMark{"edge marks", shaders::kScreenVertex,
                         (std::string(shaders::kEdgeCommon) + shaders::kEdgeMarkFragment).c_str()};
    gl::Program edgeSmooth{"edge smoothing", shaders::kScreenVertex,
                           (std::string(shaders::kEdgeCommon) + shaders::kEdgeSmoothFragment).c_str()};
    gl::Program copy{"copy", shaders::kPixelBoxVertex, shaders::kCopyFragment};
    gl::Program nearDepth{"near depth", shaders::kPixelBoxVertex, shaders::kDepthOnlyFragment};
    // A batch apiece: refilling a buffer that a draw of the same frame reads makes the rasteriser
    // finish that draw first, half-way through the frame.
    gl::PixelBoxBatch nearBoxes, copyBoxes;
    gl::RenderTarget scene, output;
    gl::ShadowMap shadowMap;
    GLuint emptyVao = 0;
    // Nearest, for whole pixels of the scene image: the smoothing's look-ups and the copy at a
    // whole factor. The image's own filter stays linear, for the blend's taps and other scales.
    GLuint pixelSampler = 0;
    RenderStats* stats = nullptr;
    int fogMode = 0; // of the camera being drawn

    Impl() {
        glGenVertexArrays(1, &emptyVao);
        glGenSamplers(1, &pixelSampler);
        for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
            glSamplerParameteri(pixelSampler, filter, GL_NEAREST);
        glSamplerParameteri(pixelSampler, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glSamplerParameteri(pixelSampler, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        nearDepth.use();
        nearDepth.set("uDepth", -1.0f);
        copy.use();
        copy.set("uScene", 0);
        copy.set("uDepth", 0.0f);
    }
    ~Impl() {
        if (!gl::contextAlive()) return;
        glDeleteSamplers(1, &pixelSampler);
        glDeleteVertexArrays(1, &emptyVao);
    }

    // Into `framebuffer` (0: the window's), of `size`, leaving out the `hidden` pixels.
    void drawCamera(const Camera& camera, std::uint32_t framebuffer, glm::ivec2 size, const QualityLevel& quality,
                    std::span<const gl::PixelBox> hidden);
    // Depth at the near plane in the `hidden` pixels of the bound framebuffer of `size`: nothing
    // drawn after it is shaded there.
    void nearDepthIn(std::span<const gl::PixelBox> hidden, glm::ivec2 size);
    glm::mat4 renderShadows(const Camera& camera, int mapSize, float drawDistance);
    void drawSky(const glm::mat4& viewProjection, const Material& skyMaterial);
    // With `shadowed`, lit surfaces look the shadow map up; with `fogged`, the fog applies;
    // `flatFaces` is the mesh's.
    void setMaterial(const Material& m, bool shadowed, bool fogged, bool flatFaces);
    void drawMesh(const Mesh& mesh, const glm::mat4& model);
    // Edge smoothing from the scene image into the bound framebuffer of `size`, which needs a
    // depth buffer for the edge marks.
    void smooth(glm::ivec2 size);
    void drawScreenPass(const gl::Program& program);
    // `image` (the scene's or the smoothed output's) scaled into the `shown` pixels of the bound
    // framebuffer of `size`.
    void copyImage(const gl::RenderTarget& image, glm::ivec2 size, std::span<const gl::PixelBox> shown);
};

void Renderer::Impl::nearDepthIn(std::span<const gl::PixelBox> hidden, glm::ivec2 size) {
    if (hidden.empty()) return;
    // The boxes wind against the world's clockwise faces, and the shadow pass or an earlier camera
    // leaves culling on.
    glDisable(GL_CULL_FACE);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    nearBoxes.draw(nearDepth, hidden, size);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    ++stats->drawCalls;
}

void Renderer::Impl::copyImage(const gl::RenderTarget& image, glm::ivec2 size, std::span<const gl::PixelBox> shown) {
    glViewport(0, 0, size.x, size.y);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, image.colorTexture());
    // Square blocks of pixels at a whole factor, the image's own filter otherwise.
    glBindSampler(0, gl::enlargesByWholeFactor(image.size(), size) ? pixelSampler : 0);
    copyBoxes.draw(copy, shown, size);
    ++stats->drawCalls;
    glBindSampler(0, 0);
}

void Renderer::Impl::drawScreenPass(const gl::Program& program) {
    program.use();
    program.set("uScene", 0);
    program.set("uScenePixels", 1);
    program.set("uTexel", 1.0f / glm::vec2(scene.size()));
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++stats->drawCalls;
}

void Renderer::Impl::smooth(glm::ivec2 size) {
    glViewport(0, 0, size.x, size.y);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    // The scene image filtered on unit 0, unfiltered on unit 1.
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, scene.colorTexture());
    glBindSampler(1, pixelSampler);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, scene.colorTexture());
    glBindVertexArray(emptyVao);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glDepthFunc(GL_ALWAYS); // every pixel is copied and marked
    drawScreenPass(edgeMark);
    glDepthMask(GL_FALSE);
    glDepthFunc(GL_GREATER); // mid depth beats only the edge marks at the near plane
    drawScreenPass(edgeSmooth);
    glBindSampler(1, 0);
    glDepthMask(GL_TRUE);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_DEPTH_TEST);
}

void Renderer::Impl::drawMesh(const Mesh& mesh, const glm::mat4& model) {
    surfaces.setModel(model);
    mesh.draw();
    ++stats->drawCalls;
    stats->triangles += mesh.triangleCount();
}

void Renderer::Impl::setMaterial(const Material& m, bool shadowed, bool fogged, bool flatFaces) {
    const bool lit = m.shader == ShaderKind::Lit;
    const gl::Program& surface = surfaces.use(
        {lit, m.mainTexture != nullptr, lit && shadowed, lit && m.specular > 0.0f, fogged ? fogMode : 0, flatFaces});
    surface.set("uColor", m.color);
    surface.set("uEmission", glm::vec3(m.emission));
    surface.set("uSpecular", m.specular);
    surface.set("uUvTransform", glm::vec4(m.mainTextureScale, m.mainTextureOffset));
    if (m.mainTexture) {
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, m.mainTexture->glName());
    }
    if (m.doubleSided || m.shader == ShaderKind::Particle)
        glDisable(GL_CULL_FACE);
    else
        glEnable(GL_CULL_FACE);
    switch (m.blend) {
    case BlendMode::Opaque: glDisable(GL_BLEND); break;
    case BlendMode::Transparent: glEnable(GL_BLEND); glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA); break;
    case BlendMode::Additive: glEnable(GL_BLEND); glBlendFunc(GL_SRC_ALPHA, GL_ONE); break;
    }
}

void Renderer::Impl::drawSky(const glm::mat4& viewProjection, const Material& m) {
    sky.use();
    sky.set("uInverseViewProjection", glm::inverse(viewProjection));
    sky.set("uTop", glm::vec3(m.skyTop));
    sky.set("uHorizon", glm::vec3(m.skyHorizon));
    sky.set("uGround", glm::vec3(m.skyGround));
    sky.set("uSunDirection", sunDirection());
    sky.set("uSunColor", glm::vec3(m.sunColor));
    sky.set("uSunDisc", glm::vec2(std::cos(m.sunSize), std::cos(m.sunSize * 0.8f)));
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    glBindVertexArray(emptyVao);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glDepthMask(GL_TRUE);
    ++stats->drawCalls;
}

glm::mat4 Renderer::Impl::renderShadows(const Camera& camera, int mapSize, float drawDistance) {
    shadowMap.ensure(mapSize);
    const Transform& eye = camera.transform();
    const glm::vec3 focus = eye.position() + eye.forward() * (kShadowRadius * 0.6f);
    const glm::mat4 lightViewProjection = shadowMap.fit(focus, sunDirection(), kShadowRadius);
    shadowMap.bindForWriting();
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glEnable(GL_CULL_FACE); // closed meshes cast from their sunlit faces; half the work
    glFrontFace(GL_CW);
    glCullFace(GL_BACK);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Units are steps of the map's 16-bit depth: 3/256 of one keeps the fixed part of the offset
    // at 3 steps of 24-bit depth (0.05 mm), where shadows meet the things that cast them.
    glPolygonOffset(1.5f, 3.0f / 256.0f);
    shadow.use();
    const Frustum lightFrustum(lightViewProjection);
    for (MeshRenderer* r : EnabledSet<MeshRenderer>::members()) {
        if (!r->castShadows || !r->mesh || !r->material || !r->material->castShadows || r->material->transparent() ||
            r->material->shader == ShaderKind::Sky || !r->isActiveAndEnabled())
            continue;
        // What the camera does not draw casts no shadow either.
        const glm::vec4 sphere = r->worldBoundingSphere();
        if (beyondReach(camera, *r, sphere, drawDistance) || !lightFrustum.sees(sphere)) continue;
        shadow.set("uLightModelViewProjection", lightViewProjection * r->transform().localToWorldMatrix());
        r->meshAt(glm::length(glm::vec3(sphere) - eye.position())).draw();
        ++stats->drawCalls;
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
    return lightViewProjection;
}

void Renderer::Impl::drawCamera(const Camera& camera, std::uint32_t framebuffer, glm::ivec2 size,
                                const QualityLevel& quality, std::span<const gl::PixelBox> hidden) {
    const float aspect = static_cast<float>(size.x) / static_cast<float>(std::max(size.y, 1));
    const float farPlane = std::max(camera.farClipPlane * quality.drawDistance, camera.nearClipPlane * 2.0f);
    const glm::mat4 viewProjection = camera.projectionMatrix(aspect, quality.drawDistance) * camera.viewMatrix();
    const glm::vec3 eye = camera.transform().position();

    const Light* sun = Light::sun();
    const bool shadowsOn = quality.shadows && sun && sun->shadows;
    glm::mat4 lightViewProjection(1.0f);
    if (shadowsOn) lightViewProjection = renderShadows(camera, quality.shadowMapSize, quality.drawDistance);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);

    glViewport(0, 0, size.x, size.y);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    const Color background = RenderSettings::fog ? RenderSettings::fogColor : camera.backgroundColor;
    glClearColor(background.r, background.g, background.b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    nearDepthIn(hidden, size);

    // Fog closes in with the draw distance, so that the far edge fades instead of popping.
    const float fogEnd = std::min(RenderSettings::fogEndDistance, farPlane);
    const float fogStart = std::min(RenderSettings::fogStartDistance, fogEnd * 0.5f);
    fogMode = !RenderSettings::fog ? 0 : 1 + static_cast<int>(RenderSettings::fogMode);
    // Linear fog leaves everything nearer than its start untouched: such surfaces skip it.
    const float fogFrom = RenderSettings::fogMode == FogMode::Linear ? fogStart : 0.0f;

    // What this camera sees, within each layer's distance.
    const Frustum frustum(viewProjection);
    const ShadowReach shadowReach(lightViewProjection);
    std::vector<DrawItem> opaque, transparent;
    for (MeshRenderer* r : EnabledSet<MeshRenderer>::members()) {
        if (!r->mesh || !r->material || !r->isActiveAndEnabled()) continue;
        const glm::vec4 sphere = r->worldBoundingSphere();
        const float distance = glm::length(glm::vec3(sphere) - eye);
        if (beyondReach(camera, *r, sphere, quality.drawDistance) || !frustum.sees(sphere)) {
            ++stats->culled;
            continue;
        }
        const bool fogged = fogMode != 0 && distance + sphere.w > fogFrom;
        const bool shadowed = shadowsOn && shadowReach.reaches(sphere);
        (r->material->transparent() ? transparent : opaque).push_back({r, distance, sphere.w, fogged, shadowed});
    }
    // Near to far, so that hidden pixels fail the depth test before they are shaded; the ground
    // and other huge surfaces go last, as they are mostly covered.
    std::sort(opaque.begin(), opaque.end(), [](const DrawItem& a, const DrawItem& b) {
        const bool hugeA = a.radius > kHugeRadius, hugeB = b.radius > kHugeRadius;
        return hugeA != hugeB ? hugeB : a.distance < b.distance;
    });
    std::sort(transparent.begin(), transparent.end(),
              [](const DrawItem& a, const DrawItem& b) { return a.distance > b.distance; });

    gl::SurfaceFrame frame;
    frame.viewProjection = viewProjection;
    frame.lightViewProjection = lightViewProjection;
    frame.cameraPosition = eye;
    frame.sunDirection = sunDirection();
    frame.sunColor = sun ? glm::vec3(sun->color) * sun->intensity : glm::vec3(0.0f);
    frame.ambientSky = glm::vec3(RenderSettings::ambientLight);
    frame.ambientGround = glm::vec3(RenderSettings::ambientGroundColor);
    frame.shadowStrength = sun ? sun->shadowStrength : 0.0f;
    frame.shadowTexel = quality.shadowMapSize > 0 ? 1.0f / static_cast<float>(quality.shadowMapSize) : 0.0f;
    frame.fogColor = glm::vec3(RenderSettings::fogColor);
    frame.fogParams = glm::vec3(RenderSettings::fogDensity / quality.drawDistance, fogStart, fogEnd);
    surfaces.beginFrame(frame);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, shadowsOn ? shadowMap.texture() : 0);

    glFrontFace(GL_CW); // left-handed world: faces wound clockwise on screen face the viewer
    glCullFace(GL_BACK);
    const Material* bound = nullptr;
    bool boundFogged = false, boundShadowed = false, boundFlat = false;
    for (const DrawItem& item : opaque) {
        const Mesh& mesh = item.renderer->meshAt(item.distance);
        if (item.renderer->material.get() != bound || item.fogged != boundFogged || item.shadowed != boundShadowed ||
            mesh.flatFaces() != boundFlat) {
            bound = item.renderer->material.get();
            boundFogged = item.fogged;
            boundShadowed = item.shadowed;
            boundFlat = mesh.flatFaces();
            setMaterial(*bound, item.shadowed, item.fogged, boundFlat);
        }
        drawMesh(mesh, item.renderer->transform().localToWorldMatrix());
    }
    // The sky goes in behind what is drawn, so only pixels left uncovered pay for it.
    if (RenderSettings::skybox) drawSky(viewProjection, *RenderSettings::skybox);
    glDepthMask(GL_FALSE);
    for (const DrawItem& item : transparent) {
        const Mesh& mesh = item.renderer->meshAt(item.distance);
        setMaterial(*item.renderer->material, item.shadowed, item.fogged, mesh.flatFaces());
        drawMesh(mesh, item.renderer->transform().localToWorldMatrix());
    }
    const glm::vec3 right = camera.transform().right(), up = camera.transform().up();
    for (ParticleSystem* p : EnabledSet<ParticleSystem>::members()) {
        if (!p->material || p->particleCount() == 0 || !p->isActiveAndEnabled()) continue;
        const Mesh& billboards = p->buildBillboards(right, up);
        setMaterial(*p->material, false, true, billboards.flatFaces());
        drawMesh(billboards, glm::mat4(1.0f));
    }
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

Renderer::Renderer(Window& window) : window_(window), impl_(std::make_unique<Impl>()) {
    impl_->stats = &stats_;
    gl::pinRasteriserThreads(window.rendererName());
    g_current = this;
}

Renderer::~Renderer() {
    Screenshot::failPending("the renderer closed before the screenshot was taken");
    if (g_current == this) g_current = nullptr;
}

Renderer* Renderer::current() { return g_current; }

void Renderer::render() {
    const glm::ivec2 window = window_.drawableSize();
    if (window.x <= 0 || window.y <= 0) return; // minimised
    const std::shared_ptr<ScreenshotRequest> shot = Screenshot::takePending();
    outputSize_ = window * (shot ? shot->superSize : 1);
    const QualityLevel& quality = QualitySettings::current();
    const glm::ivec2 sceneSize = glm::max(glm::ivec2(glm::vec2(outputSize_) * quality.resolutionScale), glm::ivec2(1));

    Impl& d = *impl_;
    // The frame is finished in the window's own framebuffer; only a screenshot larger than the
    // window needs an image of its own. The edge smoothing marks edges in depth: in a window
    // without depth it smooths into that image, which is copied in before the overlays.
    const bool largeShot = outputSize_ != window;
    const bool smoothApart = quality.antiAliasing && !largeShot && window_.depthBits() == 0;
    if (largeShot || smoothApart) d.output.ensure(outputSize_);
    const std::uint32_t drawn = largeShot ? d.output.framebuffer() : 0;
    // With nothing done to the 3D image afterwards, it is drawn where the frame is finished, when
    // that has depth of its own.
    const bool direct = sceneSize == outputSize_ && !quality.antiAliasing && (largeShot || window_.depthBits() > 0);
    if (!direct) d.scene.ensure(sceneSize);
    const std::uint32_t sceneTarget = direct ? drawn : d.scene.framebuffer();
    std::vector<Camera*> cameras;
    for (Camera* c : EnabledSet<Camera>::members())
        if (c->isActiveAndEnabled()) cameras.push_back(c);
    std::stable_sort(cameras.begin(), cameras.end(), [](const Camera* a, const Camera* b) { return a->depth < b->depth; });

    // The overlays laid out first: what they paint opaque needs no 3D image below it. The edge
    // smoothing looks round each pixel, so it keeps the whole image.
    const int superSize = shot ? shot->superSize : 1;
    covered_.clear();
    for (const Overlay& overlay : overlays_) overlay.prepare(outputSize_, superSize, covered_);
    // Only now: what the overlays show of the figures (the developer overlay) is the whole frame before.
    stats_ = {};
    if (quality.antiAliasing) covered_.clear();
    // The copy filters the image unless it enlarges it by a whole factor; drawn where the frame is
    // finished, the image is at a factor of one.
    const std::vector<gl::PixelBox> hidden =
        gl::imagePixelsUnder(covered_, outputSize_, sceneSize, !gl::enlargesByWholeFactor(sceneSize, outputSize_));
    if (cameras.empty()) {
        glBindFramebuffer(GL_FRAMEBUFFER, sceneTarget);
        glViewport(0, 0, sceneSize.x, sceneSize.y);
        glClearColor(0.08f, 0.09f, 0.12f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    for (const gl::PixelBox& box : hidden)
        stats_.pixelsLeftOut += static_cast<std::size_t>((box.max.x - box.min.x) * (box.max.y - box.min.y));
    for (const Camera* camera : cameras) d.drawCamera(*camera, sceneTarget, sceneSize, quality, hidden);

    if (quality.antiAliasing) {
        glBindFramebuffer(GL_FRAMEBUFFER, smoothApart ? d.output.framebuffer() : drawn);
        d.smooth(outputSize_);
        if (smoothApart) {
            glBindFramebuffer(GL_FRAMEBUFFER, 0);
            const gl::PixelBox whole{{0, 0}, outputSize_};
            d.copyImage(d.output, outputSize_, {&whole, 1});
        }
    } else if (!direct) {
        glBindFramebuffer(GL_FRAMEBUFFER, drawn);
        d.copyImage(d.scene, outputSize_, gl::pixelsAround(covered_, outputSize_));
    }
    glBindFramebuffer(GL_FRAMEBUFFER, drawn);
    glViewport(0, 0, outputSize_.x, outputSize_.y);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    for (const Overlay& overlay : overlays_) overlay.draw(outputSize_);

    if (shot) {
        const std::vector<std::uint8_t> pixels = gl::readRgb(drawn, outputSize_);
        shot->ok = Screenshot::writePng(shot->path, outputSize_.x, outputSize_.y, pixels.data(), shot->error);
        shot->done = true;
        if (shot->ok)
            Log::info("Screenshot ", shot->path, " (", outputSize_.x, "x", outputSize_.y, ")");
        else
            Log::error("Screenshot failed: ", shot->error);
    }
    if (keepFrames_) lastFrame_ = gl::readRgb(drawn, outputSize_);
    if (largeShot) d.output.blitToWindow(window);
    window_.swap();
}


} // namespace vd
