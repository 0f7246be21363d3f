#include "scenes/RideGround.h"

#include "scenes/RideGroundLayout.h"

#include "ambience/CustomSkidMarks.h"
#include "ambience/SkidMarkDecal.h"
#include "ambience/skidMarks.h"
#include "bicycle/BicycleTemplates.h"
#include "bicycle/PlayerHub.h"
#include "bicycle/controlHub.h"
#include "bicycle/keyboardControls.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/physics/PrimitiveColliders.h"
#include "platform/services/SkidmarkStrips.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

namespace vd {
namespace {

// Lanes along +z, side by side: the flat run from the origin, then the features.
constexpr float kRampLane = -30.0f, kSlopeLane = 30.0f, kWallLane = 60.0f; // m of x
constexpr float kJumpDeckFrom = -4.0f, kJumpDeckHeight = 10.0f, kJumpEdge = 30.0f; // m: the jump line starts on the deck

void solidBox(Scene& scene, const char* name, glm::vec3 centre, glm::vec3 size) {
    GameObject& g = scene.createObject(name);
    g.transform().setPosition(centre);
    g.addComponent<BoxCollider>().setSize(size);
}

// A strip of ground rising from (x, 0, z0) through `rises` (length along z, height gained), its
// sides closed to the ground so a wheel that drifts off meets a face, not a gap.
void surface(Scene& scene, const char* name, float x, float z0, float width, std::initializer_list<glm::vec2> rises) {
    auto mesh = std::make_shared<TriangleMesh>();
    glm::vec2 at{z0, 0.0f};
    const auto addQuad = [&](glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d) {
        const auto base = static_cast<std::uint32_t>(mesh->vertices.size());
        mesh->vertices.insert(mesh->vertices.end(), {a, b, c, d});
        mesh->indices.insert(mesh->indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    };
    const float half = 0.5f * width;
    for (glm::vec2 rise : rises) {
        const glm::vec2 next = at + rise;
        addQuad({x - half, at.y, at.x}, {x - half, next.y, next.x}, {x + half, next.y, next.x}, {x + half, at.y, at.x});
        for (float side : {-half, half})
            addQuad({x + side, 0.0f, at.x}, {x + side, at.y, at.x}, {x + side, next.y, next.x}, {x + side, 0.0f, next.x});
        at = next;
    }
    // The far end drops straight back to the ground.
    addQuad({x - half, at.y, at.x}, {x + half, at.y, at.x}, {x + half, 0.0f, at.x}, {x - half, 0.0f, at.x});
    scene.createObject(name).addComponent<MeshCollider>().setSharedMesh(std::move(mesh));
}

void buildFeatures(Scene& scene) {
    solidBox(scene, "Ground", {0.0f, -0.5f, 0.0f}, {4000.0f, 1.0f, 4000.0f});
    // The jump line: a deck to ride up to speed on, a low lip at its edge, and a long landing slope
    // curving out to the ground, so that whoever leaves the lip flies long enough for a back flip,
    // with room under him, and comes down along the slope instead of onto flat ground.
    surface(scene, "JumpHill", kRampLane, kJumpDeckFrom, 5.0f,
            {{0.5f, kJumpDeckHeight},
             {kJumpEdge - kJumpDeckFrom - 0.5f, 0.0f},
             {1.5f, 0.3f},    // the lip, 11°
             {10.6f, -7.4f},  // 35°
             {2.5f, -1.45f},  // 30°
             {2.5f, -0.9f},   // 20°
             {3.0f, -0.45f},  // 8.5°
             {3.0f, -0.1f}}); // and out onto the ground
    // A 6° climb over 80 m to a long plateau.
    surface(scene, "Slope", kSlopeLane, 20.0f, 8.0f, {{80.0f, 80.0f * std::tan(glm::radians(6.0f))}, {100.0f, 0.0f}});
    solidBox(scene, "Wall", {kWallLane, 1.5f, 30.0f}, {12.0f, 3.0f, 1.0f});
    buildRideGroundColliders(scene);
}

glm::vec3 startSpot(RideStart start) {
    switch (start) {
    case RideStart::Ramp: return {kRampLane, kJumpDeckHeight, 0.0f};
    case RideStart::Slope: return {kSlopeLane, 0.0f, 0.0f};
    case RideStart::Wall: return {kWallLane, 0.0f, 0.0f};
    case RideStart::Flat: break;
    }
    return {0.0f, 0.0f, 0.0f};
}

} // namespace

bool parseRideStart(std::string_view name, RideStart& start) {
    constexpr std::array<std::pair<std::string_view, RideStart>, 4> names{
        {{"flat", RideStart::Flat}, {"ramp", RideStart::Ramp}, {"slope", RideStart::Slope}, {"wall", RideStart::Wall}}};
    const auto it = std::find_if(names.begin(), names.end(), [&](const auto& n) { return n.first == name; });
    if (it == names.end()) return false;
    start = it->second;
    return true;
}

GameObject& buildRideGround(Scene& scene, const RideGroundOptions& options) {
    buildFeatures(scene);
    GameObject& scenario = scene.createObject(kPlayerHubObjectName);
    scenario.addComponent<controlHub>();
    scenario.addComponent<keyboardControls>();
    // Continuous tyre prints, as narrow as a BMX tyre; the skid brake drops its own darker marks.
    scene.createObject("Skidmarks").addComponent<SkidmarkStrips>().markWidth = 0.06f; // m

    const auto& bicycles = playerBicycles();
    const std::size_t index = static_cast<std::size_t>(std::clamp(options.vehicle, 1, static_cast<int>(bicycles.size())) - 1);
    const BicycleSpec& setup = bicycles[index];
    // Dropped from a hand's breadth so the suspension settles first.
    const glm::vec3 at = startSpot(options.start) + glm::vec3(0.0f, setup.wheelRadius + 0.05f, 0.0f);
    const Template bicycle = bicycleTemplate(setup, false);
    GameObject& bike = scene.createObject(bicycle.name);
    bike.transform().setPositionAndRotation(at, quatFromEuler({0.0f, 0.0f, options.startRoll}));
    bicycle.build(bike);
    bike.addComponent<skidMarks>().skidMarkDecal = skidMarkDecalTemplate();
    for (const char* wheel : {BicycleParts::FrontWheel, BicycleParts::RearWheel})
        bike.transform().find(wheel)->gameObject().addComponent<CustomSkidMarks>();
    return bike;
}

} // namespace vd
