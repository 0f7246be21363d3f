#include "scenes/LevelAnimators.h"

#include "ambience/CarMoveScript.h"
#include "ambience/IndicatorController.h"
#include "ambience/LightsController.h"
#include "ambience/MovingBird.h"
#include "ambience/Rotator.h"
#include "ambience/SceneryArt.h"
#include "ambience/SmokeIntanition.h"
#include "ambience/UVScroll.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/GeneratedClips.h"
#include "platform/core/GameObject.h"
#include "platform/core/Template.h"
#include "platform/physics/PrimitiveColliders.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/WheelCollider.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticlePresets.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Texture.h"
#include "platform/services/CarKitCarController.h"
#include "race/CarStartTrigger.h"

#include <cmath>

namespace vd {
namespace {

using SceneryArt::place;

GameObject& at(const std::string& name, Transform& parent, glm::vec3 localPosition) {
    GameObject& g = createGameObject(name, &parent);
    g.transform().setLocalPosition(localPosition);
    return g;
}

// A bird: the flight path's object keeps the drifting and bobbing, which swing about the world's
// height 0; the bird's body rides on it at the height the level gives, flapping its wings.
void bird(const LevelAnimated& a, Transform& root) {
    GameObject& path = createGameObject("Bird", &root);
    path.transform().setPosition({a.at.position.x, 0.0f, a.at.position.z});
    auto& flight = path.addComponent<MovingBird>();
    flight.horizontalSpeed = a.speed * 0.02f; // per physics step of 0.02 s
    flight.amplitude = a.bob;
    flight.verticalSpeed = a.bobRate;
    GameObject& body = at("Body", path.transform(), {0.0f, a.at.position.y, 0.0f});
    MeshBuilder b;
    b.setColor(rgb(0x2C2C34)).box({0, 0, 0}, {0.34f, 0.1f, 0.12f}); // heading +x, as it flies
    b.setColor(rgb(0xE0A030)).box({0.2f, 0.01f, 0}, {0.07f, 0.03f, 0.04f});
    place("Shape", b.build("bird body"), SceneryArt::paint(), {}, 0.0f, 1.0f, &body.transform());
    for (const float side : {1.0f, -1.0f}) {
        GameObject& wing = at(side > 0 ? "WingLeft" : "WingRight", body.transform(), {0.0f, 0.03f, 0.0f});
        wing.transform().setLocalEulerAngles({0.0f, 90.0f, 0.0f}); // its roll flaps it up and down
        MeshBuilder w;
        w.setColor(rgb(0x3A3A44)).box({side * 0.22f, 0, 0}, {0.42f, 0.02f, 0.16f});
        GameObject& flap = at("Flap", wing.transform(), {});
        place("Shape", w.build("bird wing"), SceneryArt::paint(), {}, 0.0f, 1.0f, &flap.transform());
        auto& rotor = flap.addComponent<Rotator>();
        rotor._Angle = side * 30.0f; // the two wings beat as mirror images
        rotor._Period = 0.06f;
    }
}

// A signboard hanging from a frame over the track, swinging side to side in its own plane.
void sign(const LevelAnimated& a, Transform& root) {
    constexpr float kHeight = 3.4f, kSpan = 3.2f; // m: the frame's bar and the posts' spacing
    GameObject& frame = createGameObject("Sign", &root);
    frame.transform().setPositionAndRotation(a.at.position, quatFromEuler({0.0f, a.at.yaw, 0.0f}));
    MeshBuilder b;
    b.setColor(rgb(0x5B4A3A));
    for (const float x : {-0.5f * kSpan, 0.5f * kSpan}) {
        b.box({x, 0.5f * kHeight, 0}, {0.16f, kHeight, 0.16f});
        auto& post = frame.addComponent<BoxCollider>();
        post.setSize({0.16f, kHeight, 0.16f});
        post.setCenter({x, 0.5f * kHeight, 0});
    }
    b.box({0, kHeight, 0}, {kSpan + 0.2f, 0.14f, 0.14f});
    place("Frame", b.build("sign frame"), SceneryArt::paint(), {}, 0.0f, 1.0f, &frame.transform());
    GameObject& hinge = at("Hinge", frame.transform(), {0.0f, kHeight - 0.07f, 0.0f});
    auto& swing = hinge.addComponent<Rotator>();
    swing._Angle = a.swing;
    swing._Period = a.period;
    MeshBuilder board;
    board.setColor(rgb(0x8A6A44)).box({0, -0.2f, 0}, {0.05f, 0.4f, 0.05f});
    board.setColor(rgb(0xF2C94C)).box({0, -0.75f, 0}, {1.8f, 0.7f, 0.06f});
    board.setColor(rgb(0x2D3436)).box({0, -0.75f, 0.035f}, {1.2f, 0.12f, 0.01f});
    place("Board", board.build("sign board"), SceneryArt::paint(), {}, 0.0f, 1.0f, &hinge.transform());
}

TexturePtr waterTexture() {
    static TexturePtr t = [] {
        auto water = std::make_shared<Texture>("water", 128, 128);
        water->fillWhenUsed([](float u, float v) {
            // Ripples that tile: whole waves across the texture in both directions.
            constexpr float kTau = 6.2831853f;
            const float ripple = 0.5f + 0.25f * std::sin(kTau * (3.0f * v + 0.5f * std::sin(kTau * 2.0f * u))) +
                                 0.25f * std::sin(kTau * (5.0f * u + 2.0f * v));
            return glm::mix(rgb(0x1F6FA8), rgb(0x7FC3E8), ripple * ripple);
        });
        return water;
    }();
    return t;
}

// A water surface whose ripples flow: each has its own material, since the scroll moves the
// material's texture.
void water(const LevelAnimated& a, Transform& root) {
    MeshBuilder b;
    b.plane({0, 0, 0}, a.size, 0.25f, 4); // a texture repeat every 4 m
    auto material = makeMaterial("water", Color(1.0f));
    material->mainTexture = waterTexture();
    material->specular = 0.6f;
    GameObject& surface = place("Water", b.build("water"), material, a.at.position, a.at.yaw, 1.0f, &root);
    surface.getComponent<MeshRenderer>()->castShadows = false;
    auto& flow = surface.addComponent<UVScroll>();
    flow.scrollSpeed_X = a.flow.x;
    flow.scrollSpeed_Y = a.flow.y;
}

MeshPtr carBody() {
    MeshBuilder b;
    b.setColor(rgb(0x2E86DE)).box({0, 0.65f, 0}, {1.8f, 0.6f, 4.1f});
    b.setColor(rgb(0x2573C0)).box({0, 1.2f, -0.3f}, {1.6f, 0.55f, 2.2f});
    b.setColor(rgb(0xBFD9EE)).box({0, 1.2f, 0.82f}, {1.5f, 0.45f, 0.04f}); // windscreen
    b.setColor(rgb(0xF5F5F5)).box({0, 0.7f, 2.06f}, {1.4f, 0.14f, 0.02f});  // headlamps
    return b.build("car body");
}

// A car parked by the track that drives off when the rider comes: a kinematic body the bicycle
// bumps into, brake lights on while it stands, wheel smoke as it pulls away.
void car(const LevelAnimated& a, Transform& root) {
    GameObject& g = createGameObject("Car", &root);
    g.transform().setPositionAndRotation(a.at.position, quatFromEuler({0.0f, a.at.yaw, 0.0f}));
    place("Body", carBody(), SceneryArt::paint(), {}, 0.0f, 1.0f, &g.transform());
    g.addComponent<Rigidbody>().isKinematic = true;
    auto& shell = g.addComponent<BoxCollider>();
    shell.setSize({1.8f, 1.3f, 4.1f});
    shell.setCenter({0, 0.8f, 0});

    auto& smoke = g.addComponent<SmokeIntanition>();
    smoke.setEnabled(false); // the start sets it off
    smoke.wheelSmoke = {"WheelSmoke", [](GameObject& puff) { ParticlePresets::smoke(puff.addComponent<ParticleSystem>()); }};
    for (const glm::vec3 wheelAt : {glm::vec3(-0.85f, 0.35f, 1.3f), glm::vec3(0.85f, 0.35f, 1.3f), glm::vec3(-0.85f, 0.35f, -1.3f),
                                    glm::vec3(0.85f, 0.35f, -1.3f)}) {
        GameObject& wheel = at("Wheel", g.transform(), wheelAt);
        MeshBuilder w;
        w.setColor(rgb(0x1E1E1E)).cylinder({-0.12f, 0, 0}, {0.12f, 0, 0}, 0.35f, 12);
        place("Tyre", w.build("car wheel"), SceneryArt::paint(), {}, 0.0f, 1.0f, &wheel.transform());
        auto& collider = wheel.addComponent<WheelCollider>();
        collider.setEnabled(false); // the drive moves the car; the wheels only carry the smoke
        smoke.allWheelColliders.emplace_back(&collider);
    }
    auto& skid = g.addComponent<AudioSource>();
    skid.clip = GeneratedClips::skid();
    smoke.audioSkidMarks = &skid;

    auto& brakes = g.addComponent<CarKitCarController>();
    auto& lights = g.addComponent<LightsController>();
    for (const float x : {-0.7f, 0.7f}) {
        GameObject& lamp = at("BrakeLight", g.transform(), {x, 0.75f, -2.06f});
        MeshBuilder l;
        l.setColor(rgb(0xFF2A2A)).box({0, 0, 0}, {0.3f, 0.14f, 0.03f});
        auto glow = makeMaterial("brake light", rgb(0xFF2A2A));
        glow->emission = rgb(0xC01010);
        place("Lamp", l.build("brake light"), glow, {}, 0.0f, 1.0f, &lamp.transform());
        lights.Lights.emplace_back(&lamp);
    }

    // Its amber indicators belong to the car mode the profile may name; on a bicycle they are off.
    GameObject& indicators = at("Indicators", g.transform(), {});
    MeshBuilder amber;
    amber.setColor(rgb(0xF39C12)).box({0, 0, 0}, {0.16f, 0.1f, 0.03f});
    const MeshPtr lampMesh = amber.build("indicator");
    for (const float x : {-0.78f, 0.78f})
        for (const float z : {-2.06f, 2.06f}) place("Indicator", lampMesh, SceneryArt::paint(), {x, 0.92f, z}, 0.0f, 1.0f, &indicators.transform());
    indicators.addComponent<IndicatorController>();

    auto& drive = g.addComponent<CarMoveScript>();
    drive.speed = a.speed;
    drive.target = &createGameObject("CarGoal", &root);
    drive.target->transform().setPosition(a.to);

    GameObject& zone = createGameObject("CarStart", &root);
    zone.transform().setPositionAndRotation(a.trigger.position, quatFromEuler({0.0f, a.trigger.yaw, 0.0f}));
    auto& volume = zone.addComponent<BoxCollider>();
    volume.setIsTrigger(true);
    volume.setSize(a.trigger.size);
    auto& starter = zone.addComponent<CarStartTrigger>();
    starter.car = &drive;
    starter.smoke = &smoke;
    starter.controller = &brakes;
}

} // namespace

void buildAnimated(const std::vector<LevelAnimated>& animated, Transform& root) {
    for (const LevelAnimated& a : animated) {
        switch (a.kind) {
        case LevelAnimated::Kind::Bird: bird(a, root); break;
        case LevelAnimated::Kind::Sign: sign(a, root); break;
        case LevelAnimated::Kind::Water: water(a, root); break;
        case LevelAnimated::Kind::Car: car(a, root); break;
        }
    }
}

} // namespace vd
