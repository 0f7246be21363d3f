#include "scenes/RaceProps.h"

#include "ambience/SceneryArt.h"
#include "bicycle/BicycleTemplates.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/physics/PrimitiveColliders.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshBuilder.h"
#include "race/Activators.h"
#include "race/PositionTexts.h"
#include "race/StandingSwitch.h"
#include "race/StartHider.h"
#include "scenes/LevelBuilder.h"

#include <algorithm>
#include <array>

namespace vd {
namespace {

using SceneryArt::place;

constexpr float kTapeHeight = 1.1f;  // m
constexpr float kBallRadius = 0.45f; // m
constexpr float kGateHeight = 4.0f;  // m, as the gate's own trigger
// m along the track: a slab the riders cross (at 0.2 m a step at most), thin because a bicycle
// inside a trigger costs the physics world its collision every step
constexpr float kStandingDepth = 1.0f;

// Two posts and a red and white tape between them.
MeshPtr tapeMesh(float width) {
    MeshBuilder b;
    b.setColor(rgb(0xECF0F1));
    for (float side : {-0.5f, 0.5f}) b.cylinder({side * width, 0, 0}, {side * width, kTapeHeight + 0.15f, 0}, 0.05f, 8);
    const int stripes = std::max(2, static_cast<int>(width / 0.5f));
    const float stripe = width / static_cast<float>(stripes);
    for (int k = 0; k < stripes; ++k)
        b.setColor(k % 2 ? rgb(0xECF0F1) : rgb(0xE74C3C)).box({-0.5f * width + (static_cast<float>(k) + 0.5f) * stripe, kTapeHeight, 0}, {stripe, 0.1f, 0.02f});
    return b.build("start tape");
}

void startTape(const LevelCheckpoint& tape, Transform& root) {
    GameObject& g = place("StartTape", tapeMesh(tape.width), SceneryArt::paint(), tape.at.position, tape.at.yaw, 1.0f, &root);
    auto& trigger = g.addComponent<BoxCollider>();
    trigger.setIsTrigger(true);
    trigger.setSize({tape.width, 2.0f, 1.0f});
    trigger.setCenter({0, 1.0f, 0});
    g.addComponent<StartHider>();
}

// A dropped ball that has rolled to a stop stays where it lies as scenery: bodies never sleep in
// the physics world, and a loose or kinematic one costs the world every step.
class RestWhenStill : public Component {
protected:
    void fixedUpdate() override {
        Rigidbody* body = gameObject().getComponent<Rigidbody>();
        if (!body || body->isKinematic) return; // not dropped yet
        still_ = glm::length(body->velocity()) < kStillSpeed ? still_ + Time::deltaTime() : 0.0f;
        if (still_ < kStillSeconds) return;
        destroy(body);
        destroy(this);
    }

private:
    static constexpr float kStillSpeed = 0.05f; // m/s
    static constexpr float kStillSeconds = 1.0f;
    float still_ = 0.0f; // s below that speed in a row
};

MeshPtr ballMesh(int variant) {
    static constexpr std::array<std::uint32_t, 4> colours{0xE74C3C, 0xF1C40F, 0x3498DB, 0x2ECC71};
    MeshBuilder b;
    b.setColor(rgb(colours[static_cast<std::size_t>(variant) % colours.size()]));
    b.sphere({0, 0, 0}, kBallRadius, 8, 12);
    return b.build("ball");
}

// The balls hang hidden and still; any bicycle riding in shows them (the root of every bicycle
// has the same name) and lets them fall.
void ballDrop(const LevelBallDrop& drop, Transform& root) {
    GameObject& balls = createGameObject("Balls", &root);
    balls.setActive(false);
    std::vector<ObjectRef<Rigidbody>> bodies;
    int variant = 0;
    for (const glm::vec3& at : drop.balls) {
        GameObject& ball = place("Ball", ballMesh(variant++), SceneryArt::paint(), at, 0.0f, 1.0f, &balls.transform());
        ball.addComponent<SphereCollider>().setRadius(kBallRadius);
        auto& body = ball.addComponent<Rigidbody>();
        body.mass = 0.5f;
        body.isKinematic = true;
        body.drag = 0.3f;
        body.angularDrag = 1.5f; // they roll to a stop on the grass
        ball.addComponent<RestWhenStill>();
        bodies.emplace_back(&body);
    }
    GameObject& zone = triggerBox("BallDrop", drop.trigger, root).gameObject();
    auto& show = zone.addComponent<Activator>();
    show.ballsContainers = {&balls};
    show.objectName = BicycleParts::Root;
    zone.addComponent<BallActivatorTrigger>().ballsContainers = std::move(bodies);
}

// A sprint's gates, each with the volume that tells the player's position on the way through.
void standings(const LevelData& data, Transform& root) {
    for (const LevelCheckpoint& c : data.checkpoints) {
        LevelBox volume{c.at.position + glm::vec3(0, 0.5f * kGateHeight, 0), {c.width, kGateHeight, kStandingDepth}, c.at.yaw};
        GameObject& g = triggerBox("Standing", volume, root).gameObject();
        g.addComponent<UpTrig>();
        g.addComponent<Downscript>();
        g.addComponent<StandingSwitch>(); // last: it clears the texts once they have written
    }
}

} // namespace

void buildRaceProps(const LevelData& data, Transform& root) {
    if (data.startTape) startTape(*data.startTape, root);
    for (const LevelBox& curtain : data.curtains) triggerBox("Curtain", curtain, root).gameObject().addComponent<VehicleSwitcher>();
    for (const LevelBallDrop& drop : data.ballDrops) ballDrop(drop, root);
    if (data.aiRiders.size() == 2 && !data.laps) standings(data, root);
}

} // namespace vd
