/*
 * Builds a small outdoor scene entirely in code and sets a camera circling a standing bicycle.
 * buildTitleBackdrop runs the helpers in turn, and each creates its objects in the active scene,
 * so the caller gets nothing back to keep. The camera holds no link to the bicycle object: both
 * are placed from kBicycleSpot, so moving that one constant moves them together.
 */
#include "scenes/TitleBackdrop.h"

#include "ambience/SceneryArt.h"
#include "bicycle/BicycleTemplates.h"
#include "bicycle/PlayerHub.h"
#include "bicycle/controlHub.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/physics/PrimitiveColliders.h"
#include "platform/physics/Rigidbody.h"
#include "scenes/RaceLook.h"

#include <cmath>

namespace vd {
namespace {

using SceneryArt::place;

// Circles a point at a height, looking at it, by real time so that it also turns on a paused game.
class TitleCameraOrbit : public Component {
public:
    glm::vec3 centre{0.0f};
    float radius = 6.5f;       // m
    float height = 2.0f;       // m above the centre
    float degreesPerSecond = 5.0f;
    float startDegrees = 215.0f;

protected:
    void lateUpdate() override {
        // The angle comes from total time instead of a sum of frame steps, so the frame rate
        // cannot change the path. At 5 degrees a second one turn takes 72 s.
        const float angle = glm::radians(startDegrees + degreesPerSecond * static_cast<float>(Time::unscaledTime()));
        // Angle 0 lies on the +z side. The start at 215 degrees puts the camera about 3.7 m toward
        // -x and 5.3 m toward -z.
        transform().setPosition(centre + glm::vec3(std::sin(angle) * radius, height, std::cos(angle) * radius));
        transform().lookAt(centre + glm::vec3(0.0f, 0.8f, 0.0f));
    }
};

void meadow() {
    MeshBuilder b;
    b.plane({0, 0, 0}, {400, 400}, 1.0f, 4);
    place("Grass", b.build("grass"), SceneryArt::grass(), {0, 0, 0}).getComponent<MeshRenderer>()->castShadows = false;
    b.plane({0, 0, 0}, {5, 120}, 1.0f, 1);
    // Lifted 1 cm above the grass, since two planes at the same height would flicker through each
    // other.
    place("Track", b.build("track"), SceneryArt::dirt(), {0, 0.01f, 10.0f}).getComponent<MeshRenderer>()->castShadows = false;
    place("Ramp", SceneryArt::ramp({3.5f, 1.1f, 5.0f}), SceneryArt::paint(), {0, 0, 4.0f});
    place("Gate", SceneryArt::checkpointGate(6.0f), SceneryArt::paint(), {0, 0, -6.0f});
    for (int i = 0; i < 5; ++i)
        place("Coin", SceneryArt::coin(), SceneryArt::gold(), {0, 1.2f, -9.0f - 2.0f * static_cast<float>(i)}, 90.0f);
    place("Kit", SceneryArt::healthKit(), SceneryArt::paint(), {2.0f, 0, -1.0f}, 30.0f);
}

// Trees on two uneven rings around the run, rocks and bushes in front of them.
void woods() {
    for (int i = 0; i < 36; ++i) {
        // Ten degrees a tree closes the circle with 36; the extra 0, 3 or 6 degrees makes the gaps
        // run 13, 13, 4.
        const float angle = glm::radians(static_cast<float>(i) * 10.0f + static_cast<float>(i % 3) * 3.0f);
        // The remainder runs from 0 to 8, so trees stand 24 to 32 m out.
        const float r = 24.0f + static_cast<float>((i * 7) % 9);
        const glm::vec3 at(std::sin(angle) * r, 0.0f, std::cos(angle) * r);
        place("Tree", i % 3 ? SceneryArt::pineTree(i) : SceneryArt::roundTree(i), SceneryArt::paint(), at,
              static_cast<float>(i * 37), 0.9f + 0.06f * static_cast<float>(i % 4));
        // The same bearing at 72 % of the distance, about 17 to 23 m, which stays inside the
        // nearest tree.
        const glm::vec3 near = at * 0.72f;
        if (i % 2 == 0)
            place("Rock", SceneryArt::rock(i), SceneryArt::paint(), near, static_cast<float>(i * 53), 0.9f);
        else
            place("Bush", SceneryArt::bush(i), SceneryArt::paint(), near, static_cast<float>(i * 29));
    }
}

// The bicycle on show, held still where it stands by the run (its hub gets no input).
constexpr glm::vec3 kBicycleSpot{2.0f, 0.0f, 1.0f};

void parkedBicycle(int vehicle) {
    GameObject& ground = createGameObject("Ground");
    // The box is 1 m thick, so half a metre down puts its top at height 0, level with the grass.
    ground.transform().setPosition({0, -0.5f, 0});
    ground.addComponent<BoxCollider>().setSize({60, 1, 60});
    createGameObject(kPlayerHubObjectName).addComponent<controlHub>();
    // Bicycle numbers start at 1 and the list at 0, so vehicle must lie between 1 and the list's
    // size.
    const BicycleSpec& setup = playerBicycles()[static_cast<std::size_t>(vehicle - 1)];
    const Template bicycle = bicycleTemplate(setup, false);
    GameObject& bike = createGameObject(bicycle.name);
    bike.transform().setPositionAndRotation(kBicycleSpot + glm::vec3(0.0f, setup.wheelRadius + 0.02f, 0.0f), quatFromEuler({0.0f, 150.0f, 0.0f}));
    bicycle.build(bike);
    // Done after build, when the body can exist. A kinematic body ignores gravity and contacts, so
    // the bicycle cannot tip over.
    if (auto* body = bike.getComponent<Rigidbody>()) body->isKinematic = true;
}

} // namespace

void buildTitleBackdrop(int vehicle) {
    daylight();
    meadow();
    woods();
    parkedBicycle(vehicle);
    GameObject& camera = createGameObject("TitleCamera");
    camera.setTag("MainCamera");
    camera.addComponent<Camera>().farClipPlane = 400.0f;
    camera.addComponent<TitleCameraOrbit>().centre = kBicycleSpot;
}

} // namespace vd
