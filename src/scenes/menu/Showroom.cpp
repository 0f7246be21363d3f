/*
 * Assembles the menu's 3D scene in code: studio light first, then floor, turntable and panels,
 * then a bicycle for each entry of playerBicycles(), and last the camera. The stage, the bicycles
 * and the camera's focus are placed relative to kParked, so they move together with that point.
 * Bicycles are built inactive there; ShowroomDisplay, which receives the same list, switches the
 * selected one on. The display's garageScreen is not set here.
 */
#include "scenes/menu/Showroom.h"

#include "ambience/SceneryArt.h"
#include "bicycle/BicycleTemplates.h"
#include "bicycle/controlHub.h"
#include "bicycle/PlayerHub.h"
#include "menu/OrbitCameraMenu.h"
#include "menu/VehicleMenuManager.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSettings.h"
#include "menu/ShowroomEntrance.h"
#include "scenes/menu/ShowroomStage.h"

#include <cmath>

namespace vd {
namespace {

using SceneryArt::place;

// The stage's centre: where the garage parks the bicycle on show.
const glm::vec3 kParked = VehicleMenuManager::kShowroomPosition;
constexpr float kAxleHeight = 0.30f; // m, a bicycle's origin above the turntable
// The surface lies 0.32 below the parked origin: the axle height plus a gap of 0.02.
const glm::vec3 kStageTop = kParked - glm::vec3(0.0f, kAxleHeight + 0.02f, 0.0f);

void studioLight() {
    // The settings are static and shared, so the reset must come first or it would wipe the values
    // set below.
    RenderSettings::reset();
    RenderSettings::skybox = RenderSettings::makeSky(rgb(0x5FA8EC), rgb(0xEAF4FB), rgb(0xC9D6E3));
    RenderSettings::ambientLight = rgb(0x8FA3BF);
    RenderSettings::ambientGroundColor = rgb(0x8F8A80);
    RenderSettings::fog = false;
    GameObject& sun = createGameObject("StudioLight");
    sun.transform().setEulerAngles({52.0f, -140.0f, 0.0f});
    sun.addComponent<Light>().intensity = 0.9f;
}

void stage() {
    MeshBuilder b;
    b.setColor(rgb(0x7D93AD));
    b.plane({0, 0, 0}, {60, 60}, 1.0f, 1);
    // The floor is lowered by 0.35, the depth of the turntable's cylinders, so the turntable
    // stands on it.
    place("Floor", b.build("showroom floor"), SceneryArt::paint(), kStageTop - glm::vec3(0, 0.35f, 0))
        .getComponent<MeshRenderer>()->castShadows = false;

    // A fresh builder, so the floor's geometry does not end up in the turntable mesh.
    b = MeshBuilder();
    b.setColor(rgb(0x6F89A8));
    b.cylinder({0, -0.35f, 0}, {0, 0, 0}, 2.2f, 40);
    b.setColor(rgb(0xFF8A00));
    b.torus({0, -0.03f, 0}, {0, 1, 0}, 2.2f, 0.05f, 40, 6);
    b.setColor(rgb(0x2E86DE));
    b.cylinder({0, -0.35f, 0}, {0, -0.2f, 0}, 2.35f, 40);
    place("Turntable", b.build("turntable"), SceneryArt::paint(), kStageTop);

    // A curved screen of panels behind the stage, in the menu's colours.
    const Color panels[] = {rgb(0x2E86DE), rgb(0x5FA8EC), rgb(0xFF8A00), rgb(0x2BB673), rgb(0xF5B301), rgb(0x8E5BD9)};
    // Nine panels stand on a circle of radius 9, 30 degrees apart: i = 0 gives -120, i = 4 gives 0
    // (straight along +z) and i = 8 gives 120, which leaves the -z side open. Six colours serve
    // nine panels, so i = 6 starts again at the first.
    for (int i = 0; i < 9; ++i) {
        const float angle = glm::radians(-120.0f + 30.0f * static_cast<float>(i));
        const glm::vec3 at = kStageTop + glm::vec3(std::sin(angle) * 9.0f, -0.35f, std::cos(angle) * 9.0f);
        b = MeshBuilder();
        b.setColor(panels[i % 6]);
        b.box({0, 2.2f, 0}, {3.0f, 4.4f + 0.6f * static_cast<float>(i % 3), 0.3f});
        place("Panel", b.build("panel"), SceneryArt::paint(), at, glm::degrees(angle));
    }
}

GameObject& bicycle(Transform& parent, int number) {
    // Numbers start at 1 while the list starts at 0, so number must lie between 1 and the list's
    // size.
    const BicycleSpec& setup = playerBicycles()[static_cast<std::size_t>(number - 1)];
    const Template made = bicycleTemplate(setup, false);
    GameObject& bike = createGameObject("GarageCar" + std::to_string(number), &parent);
    bike.transform().setPositionAndRotation(kParked, quatFromEuler({0.0f, 90.0f, 0.0f}));
    made.build(bike);
    // Kinematic, so gravity and collisions do not move the bicycle on show.
    if (auto* body = bike.getComponent<Rigidbody>()) body->isKinematic = true;
    auto& entrance = bike.addComponent<ShowroomEntrance>();
    entrance.parkedAt = kParked;
    entrance.setEnabled(false); // the garage switches it on when it brings the bicycle in
    bike.setActive(false);
    return bike;
}

} // namespace

Showroom buildShowroom() {
    studioLight();
    stage();
    createGameObject(kPlayerHubObjectName).addComponent<controlHub>(); // the parked bicycles' idle hub

    Showroom room;
    GameObject& bikes = createGameObject("GarageCars");
    for (int n = 1; n <= static_cast<int>(playerBicycles().size()); ++n) room.bicycles.push_back(&bicycle(bikes.transform(), n));
    auto& display = *(room.display = &bikes.addComponent<ShowroomDisplay>());
    for (GameObject* bike : room.bicycles) display.bicycles.emplace_back(bike);
    display.parkedAt = kParked;

    room.driveOffTarget = &createGameObject("DriveOffTarget");
    room.driveOffTarget->transform().setPosition(kParked + glm::vec3(7.0f, 0.0f, 0.0f));

    GameObject& focus = createGameObject("ShowroomFocus");
    focus.transform().setPosition(kParked + glm::vec3(0.0f, 0.75f, 0.0f)); // above the bicycle: it sits low in the view
    GameObject& camera = createGameObject("ShowroomCamera");
    camera.setTag("MainCamera");
    camera.addComponent<Camera>().fieldOfView = 40.0f;
    camera.transform().setEulerAngles({14.0f, 215.0f, 0.0f});
    room.camera = &camera.addComponent<OrbitCameraMenu>();
    room.camera->target = &focus;
    // The starting view fits the orbit limits: pitch 14 lies between 2 and 40, distance 5.2
    // between 3.2 and 6.0.
    room.camera->distance = 5.2f;
    room.camera->distanceMin = 3.2f;
    room.camera->distanceMax = 6.0f;
    room.camera->yMinLimit = 2.0f;
    room.camera->yMaxLimit = 40.0f;
    room.camera->autoRotateOn = true;
    room.camera->autoRotateSpeed = 0.4f;
    return room;
}

} // namespace vd
