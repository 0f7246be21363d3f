/*
 * Turns level data into a tree of game objects under one root, whose Level component keeps
 * references to the parts the race needs. buildLevel drives the work and leaves the root inactive,
 * so the caller wakes the finished level. Two steps depend on earlier ones: the lap line takes the
 * lap-ending gates that checkpoints returns, and the ramp cuts look up their cameras by name in
 * the list filled just before. The navigation geometry is worked out from the same data rather
 * than from the built objects, so a change to a piece's solid shape has to be made in both places.
 */
#include "scenes/LevelBuilder.h"

#include "ai/AIRiderSetup.h"
#include "ambience/EnvironmentArt.h"
#include "ambience/EnvironmentLook.h"
#include "ambience/FieldOfViewWithTime.h"
#include "ambience/LayerCullingScript.h"
#include "ambience/SceneryArt.h"
#include "platform/audio/GroundSurface.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/nav/NavMeshSurface.h"
#include "platform/physics/PrimitiveColliders.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/services/CarKitWaypoints.h"
#include "race/CheckPoint.h"
#include "race/CoinCollector.h"
#include "race/CreateCheckPoint.h"
#include "race/FallTrigger.h"
#include "race/FinishLineController.h"
#include "race/FinishPointMechanism.h"
#include "race/HealthKit.h"
#include "race/Level.h"
#include "race/JumpLip.h"
#include "race/RampController.h"
#include "scenes/EnvironmentDressing.h"
#include "scenes/LevelAnimators.h"
#include "scenes/LevelHazards.h"
#include "scenes/RaceProps.h"
#include "scenes/StuntPieces.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>

namespace vd {
namespace {

using SceneryArt::place;

constexpr float kGateHeight = 4.0f;  // m: the trigger stands as tall as the gate
constexpr float kGateDepth = 3.0f;   // m along the track
constexpr float kCoinRadius = 0.8f;  // m of trigger round a coin
// With the trigger radius of 0.8 m, a coin is collected between 0.2 m and 1.8 m above the point
// the level gives.
constexpr float kCoinHeight = 1.0f;  // m above the track

// Level data gives its parts a heading and no tilt, so whatever is turned through here stays
// upright.
glm::quat yawRotation(float yaw) { return quatFromEuler({0.0f, yaw, 0.0f}); }

// Position and yaw are in world space even though the object hangs under a parent. A caller that
// wants a local offset sets it afterwards, as the jump lip does.
GameObject& child(const std::string& name, Transform& parent, glm::vec3 position, float yaw = 0.0f) {
    GameObject& g = createGameObject(name, &parent);
    g.transform().setPositionAndRotation(position, yawRotation(yaw));
    return g;
}

// What the piece is made of: its file's word, or its kind's own.
std::string surfaceOf(const TrackPiece& piece) {
    if (!piece.surface.empty()) return piece.surface;
    switch (piece.kind) {
    case TrackPiece::Kind::Ground: return "dirt";
    case TrackPiece::Kind::Ramp:
    case TrackPiece::Kind::Bridge:
    case TrackPiece::Kind::Hip:
    case TrackPiece::Kind::QuarterPipe: return "wood";
    case TrackPiece::Kind::Kicker:
    case TrackPiece::Kind::Tabletop: return "dirt"; // dirt jumps
    case TrackPiece::Kind::Wall: return "stone";
    }
    // Reached only by a kind the switch does not list.
    return "dirt";
}

// A ramp's solid: the same wedge it is drawn as, rising towards local +z.
std::shared_ptr<TriangleMesh> wedgeTriangles(glm::vec3 size) {
    // The foot edge lies at -z on the ground and the top edge at +z, size.y high: a size of {4, 1,
    // 6} climbs from y 0 at z -3 to y 1 at z 3. The triangles are wound counterclockwise seen from
    // outside, and the underside has none.
    auto mesh = std::make_shared<TriangleMesh>();
    const float hx = size.x * 0.5f, hz = size.z * 0.5f;
    const glm::vec3 bl{-hx, 0, -hz}, br{hx, 0, -hz}, fl{-hx, 0, hz}, fr{hx, 0, hz};
    const glm::vec3 tl = fl + glm::vec3(0, size.y, 0), tr = fr + glm::vec3(0, size.y, 0);
    mesh->vertices = {bl, br, fl, fr, tl, tr};
    // Surface, tall end, both sides; indices into the six corners above.
    mesh->indices = {0, 4, 5, 0, 5, 1, 2, 3, 5, 2, 5, 4, 0, 2, 4, 1, 5, 3};
    return mesh;
}

// A gate of the file: its post art, its trigger (off until the chain opens it), its marker and its
// checkpoint, built where it is instantiated and turned its own way.
Template gateTemplate(const LevelCheckpoint& c, const std::string& name) {
    // The checkpoint is captured by value because the copier keeps a template of its own, which
    // must not depend on the caller's reference staying alive.
    return {name, [c](GameObject& gate) {
                // The gate is instantiated unrotated and turned here, before the target is hung on
                // it in world space; turning it later would swing the target round as well.
                gate.transform().setRotation(yawRotation(c.at.yaw));
                gate.addComponent<MeshRenderer>(SceneryArt::checkpointGate(c.width), SceneryArt::paint());
                auto& trigger = gate.addComponent<BoxCollider>();
                trigger.setIsTrigger(true);
                trigger.setSize({c.width, kGateHeight, kGateDepth});
                // The collider is centred at half its height, so it reaches from the gate's foot
                // up to 4 m.
                trigger.setCenter({0, kGateHeight * 0.5f, 0});
                trigger.setEnabled(false);
                gate.addComponent<CheckPoint>().target = &child("Target", gate.transform(), c.at.position, c.at.yaw);
            }};
}

// The chain of gates in riding order. A lap race's file gives one lap, its last gate on the line:
// the chain rides it `laps.count` times, each later lap's gates copies of the first lap's, hidden
// until the chain opens them, and the lap line, not a gate, ends the race. Returns the gate that
// ends each lap.
std::vector<CheckPoint*> checkpoints(const LevelData& data, Transform& root) {
    GameObject& group = child("CheckPoints", root, {0, 0, 0});
    // A race without laps is a single pass over the gates.
    const int laps = data.laps ? data.laps->count : 1;
    std::vector<CheckPoint*> chain, lapEnds;
    std::vector<CreateCheckPoint*> firstLap;
    for (int lap = 0; lap < laps; ++lap)
        for (std::size_t i = 0; i < data.checkpoints.size(); ++i) {
            // Numbers run on across laps: with 5 gates a lap, the second lap starts at
            // CheckPoint6.
            const std::string name = "CheckPoint" + std::to_string(chain.size() + 1);
            GameObject* gate = nullptr;
            if (lap == 0) {
                const LevelCheckpoint& c = data.checkpoints[i];
                gate = &instantiate(gateTemplate(c, name), c.at.position, glm::quat(1, 0, 0, 0), &group.transform());
                // Each first-lap gate carries its own copier, holding the same template the gate
                // was built from, so later laps get identical gates.
                auto& copier = gate->addComponent<CreateCheckPoint>();
                copier.parent = &group;
                copier.clone = gateTemplate(c, name);
                copier.transformPos = gate;
                firstLap.push_back(&copier);
            } else {
                // The first lap is complete before any later one starts, so firstLap has an entry
                // for each gate index here.
                gate = firstLap[i]->createObject();
                gate->setName(name);
                gate->setActive(false); // shown once the chain opens it
            }
            chain.push_back(gate->getComponent<CheckPoint>());
        }
    // The links cross lap borders too: the last gate of one lap leads to the first gate of the
    // next. The final gate gets no next point.
    for (std::size_t i = 0; i + 1 < chain.size(); ++i) chain[i]->nextPoint = &chain[i + 1]->gameObject();
    // Steps through the chain one lap at a time: 5 gates and 3 laps pick chain[4], chain[9] and
    // chain[14]. The step is the gate count, so a level needs at least one gate.
    for (std::size_t i = data.checkpoints.size(); i <= chain.size(); i += data.checkpoints.size()) lapEnds.push_back(chain[i - 1]);
    chain.front()->isStartPoint = true;
    // Gates are built with their triggers off, so the first one is switched on here to let the
    // chain begin.
    chain.front()->gameObject().getComponent<BoxCollider>()->setEnabled(true);
    if (!data.laps) {
        chain.back()->isFinishPoint = true;
        chain.back()->gameObject().setName("Finish");
    }
    return lapEnds;
}

// Coins and health kits. Both use triggers rather than solid colliders, so the rider passes
// through them.
void pickups(const LevelData& data, Transform& root) {
    for (const glm::vec3& at : data.coins) {
        GameObject& coin = place("Coin", SceneryArt::coin(), SceneryArt::gold(), at + glm::vec3(0, kCoinHeight, 0), 0.0f, 1.0f, &root);
        auto& trigger = coin.addComponent<SphereCollider>();
        trigger.setIsTrigger(true);
        trigger.setRadius(kCoinRadius);
        coin.addComponent<CoinCollector>();
    }
    for (const LevelHealthKit& k : data.healthKits) {
        GameObject& kit = child("HealthKit", root, k.position);
        // The art is a child of its own, while the trigger sits on the kit; HealthKit is handed
        // both.
        GameObject& inner = place("Inner", SceneryArt::healthKit(), SceneryArt::paint(), {0, 0, 0}, 0.0f, 1.0f, &kit.transform());
        auto& trigger = kit.addComponent<CapsuleCollider>();
        trigger.setIsTrigger(true);
        trigger.setRadius(0.8f);
        trigger.setHeight(2.0f);
        // A capsule 2 m high centred at 1 m stands on the kit's position instead of sinking
        // halfway into the ground.
        trigger.setCenter({0, 1.0f, 0});
        auto& health = kit.addComponent<HealthKit>();
        health.healthToIncrease = k.heal;
        health.Inner = &inner;
        health.capCollider = &trigger;
    }
}

// The variant matters to rocks, trees and bushes alone; the other kinds have one shape each. The
// natural kinds also follow the world of the current environment look.
MeshPtr propMesh(const std::string& kind, int variant) {
    const World world = currentEnvironmentLook().world;
    if (kind == "rock") return EnvironmentArt::rock(world, variant);
    if (kind == "tree") return EnvironmentArt::tree(world, variant);
    if (kind == "bush") return EnvironmentArt::bush(world, variant);
    if (kind == "post") return SceneryArt::fencePost();
    MeshBuilder b;
    if (kind == "barrel") {
        b.setColor(rgb(0xC0392B)).cylinder({0, 0, 0}, {0, 1.0f, 0}, 0.35f, 12);
    } else if (kind == "cone") {
        b.setColor(rgb(0xF39C12)).taperedCylinder({0, 0, 0}, {0, 0.75f, 0}, 0.25f, 0.03f, 10);
        b.setColor(rgb(0xECF0F1)).box({0, 0.02f, 0}, {0.55f, 0.04f, 0.55f});
    } else {
        // An unknown kind becomes a 1 m crate standing on its position, which matches the size
        // propSize falls back to.
        b.setColor(rgb(0x9C6B3A)).box({0, 0.5f, 0}, {1.0f, 1.0f, 1.0f});
    }
    return b.build(kind);
}

// The box that stands for a prop in both collision and navigation, so it has to follow the mesh: a
// barrel of radius 0.35 m is 0.7 m wide. A tree is solid at its trunk alone, so its crown blocks
// nothing beside it.
glm::vec3 propSize(const std::string& kind) {
    if (kind == "barrel") return {0.7f, 1.0f, 0.7f};
    if (kind == "cone") return {0.5f, 0.75f, 0.5f};
    if (kind == "rock") return {1.0f, 0.8f, 1.0f};
    if (kind == "tree") return {0.6f, 5.0f, 0.6f}; // the trunk
    if (kind == "post") return {0.2f, 1.2f, 0.2f};
    return {1.0f, 1.0f, 1.0f};
}

// The layer the race camera culls a prop on (LayerCullingScript): trees at 120 m, bushes at 80 m,
// everything smaller at 60 m.
int propLayer(const std::string& kind) {
    if (kind == "tree") return LayerCullingScript::kFarSceneryLayer;
    if (kind == "bush") return LayerCullingScript::kMidSceneryLayer;
    return LayerCullingScript::kNearSceneryLayer;
}

// Bushes are only seen, whatever the file says.
bool collides(const LevelProp& p) { return p.solid && p.kind != "bush"; }

void props(const LevelData& data, Transform& root) {
    int variant = 0;
    for (const LevelProp& p : data.props) {
        // The variant advances with each prop, including kinds that ignore it, so inserting a prop
        // into the level can change the look of those after it.
        GameObject& prop = place(p.kind, propMesh(p.kind, variant++), SceneryArt::paint(), p.at.position, p.at.yaw, 1.0f, &root);
        prop.setLayer(propLayer(p.kind));
        if (!collides(p)) continue;
        auto& solid = prop.addComponent<BoxCollider>();
        solid.setSize(propSize(p.kind));
        // Props stand on their position, so the box is raised by half its height: 2.5 m for a 5 m
        // tree.
        solid.setCenter({0, propSize(p.kind).y * 0.5f, 0});
    }
}

GameObject& camera(const std::string& name, const LevelCamera& c, Transform& parent) {
    GameObject& g = child(name, parent, c.position);
    // The view direction depends on where the camera stands, so it is aimed after being placed.
    g.transform().lookAt(c.lookAt);
    g.addComponent<Camera>().depth = 2.0f; // over the chase camera while it is shown
    g.setActive(false);
    return g;
}

// The three lists on Level are parallel: entry k of the start positions, top speeds and waypoint
// containers belongs to the same rider. Each pass must therefore add exactly one entry to each.
void aiRoutes(const LevelData& data, Transform& root, Level& level) {
    for (std::size_t k = 0; k < data.aiRiders.size(); ++k) {
        const LevelAiRider& rider = data.aiRiders[k];
        level.AiLastposition.push_back(&child("AiStart" + std::to_string(k + 1), root, rider.start.position, rider.start.yaw));
        // A rider without a top speed gets 0, which keeps the lists the same length.
        level.AiMaximumSpeed.push_back(rider.maximumSpeed.value_or(0.0f));
        // The rider's route must be the name of one of the level's routes.
        const auto route = std::find_if(data.routes.begin(), data.routes.end(), [&](const LevelRoute& r) { return r.name == rider.route; });
        // Riders sharing a route each get their own copy, told apart by the number: riders 1 and 2
        // on "left" use Route_left_1 and Route_left_2. The brake zones are repeated in the same
        // way.
        GameObject& container = child("Route_" + route->name + "_" + std::to_string(k + 1), root, {0, 0, 0});
        for (std::size_t w = 0; w < route->waypoints.size(); ++w) child("Waypoint" + std::to_string(w + 1), container.transform(), route->waypoints[w]);
        level.AIWaypointcontainer.push_back(&container.addComponent<CarKitWaypointContainer>());
        for (const LevelBrakeZone& zone : route->brakeZones)
            triggerBox("BrakeZone", zone.volume, root).gameObject().addComponent<CarKitBrakeZone>().targetSpeed = zone.speed;
    }
}

// One ramp controller per ramp camera, fed by every trigger that names it; the camera looks at
// the rider during the cut.
void rampCuts(const LevelData& data, Transform& root, const Level& level) {
    // Going camera by camera lets cuts that share one end up on the same controller: cuts naming
    // a, b and a give two controllers, the first with two triggers. A cut whose camera is not in
    // the list builds nothing.
    for (const auto& camera : level.CamerasList) {
        RampController* controller = nullptr;
        for (const LevelRampCut& cut : data.rampCuts) {
            // The prefix has to match the name buildLevel gives its cameras.
            if (!camera || camera->name() != "Camera_" + cut.camera) continue;
            if (!controller) {
                // Made at the first matching cut, so a camera that no cut names gets no
                // controller, look script or zoom.
                controller = &child("RampCut_" + cut.camera, root, camera->transform().position()).addComponent<RampController>();
                controller->camera = camera.get();
                auto& look = camera->addComponent<SmoothLookAt>();
                look.setEnabled(false);
                controller->smooth = &look;
                // The cut zooms in slowly on the jump.
                camera->addComponent<FieldOfViewWithTime>().camera = camera->getComponent<Camera>();
            }
            triggerBox("RampTrigger", cut.trigger, root).gameObject().addComponent<RampTrigger>().ramp = controller;
        }
    }
}

void laps(const LevelLaps& laps, Transform& root, std::vector<CheckPoint*> lapEnds) {
    // FinishPointMechanism plays two parts here: with this flag set it is the checker, and without
    // it, further down, it is the lap line's counter.
    triggerBox("LapChecker", laps.checker, root).gameObject().addComponent<FinishPointMechanism>().isfinishLineCorectChecker = true;
    // The guard sits between the checker and the line: reached from the line's side, the rider
    // came the wrong way round.
    LevelBox guardBox = laps.line;
    // The guard keeps the line's size and yaw and moves to the midpoint: a checker at z 100 and a
    // line at z 120 put it at z 110.
    guardBox.position = 0.5f * (laps.checker.position + laps.line.position);
    auto& guard = triggerBox("FinishLineGuard", guardBox, root).gameObject().addComponent<FinishLineController>();
    // The barrels that go off at a wrong-way crossing stand beside the line.
    const glm::vec3 beside = yawRotation(laps.line.yaw) * glm::vec3(0.5f * laps.line.size.x + 2.0f, 0.0f, 0.0f);
    // The line's position is the middle of its box, so half the height is taken off to stand the
    // barrels on the ground. Sideways they clear the end of the line by 2 m: 6 m from the middle
    // of an 8 m line.
    guard.blast = &blastRig("LapBlast", root, {laps.line.position + beside - glm::vec3(0, 0.5f * laps.line.size.y, 0), laps.line.yaw});
    // The gate art stands on its origin, so it is lowered to the foot of the box; the trigger's
    // centre is then raised by the same half height and lands back on the level's position.
    GameObject& line = place("LapLine", SceneryArt::checkpointGate(laps.line.size.x), SceneryArt::paint(),
                             laps.line.position - glm::vec3(0, laps.line.size.y * 0.5f, 0), laps.line.yaw, 1.0f, &root);
    auto& trigger = line.addComponent<BoxCollider>();
    trigger.setIsTrigger(true);
    trigger.setSize(laps.line.size);
    trigger.setCenter({0, laps.line.size.y * 0.5f, 0});
    auto& counter = line.addComponent<FinishPointMechanism>();
    // One gate per lap, in riding order.
    for (CheckPoint* end : lapEnds) counter.lapEnds.push_back(end);
}

} // namespace

// The box is centred on its position, unlike props and walls, which stand on theirs. Callers that
// need the ground beneath it subtract half the height themselves.
BoxCollider& triggerBox(const std::string& name, const LevelBox& box, Transform& parent) {
    GameObject& g = child(name, parent, box.position, box.yaw);
    auto& trigger = g.addComponent<BoxCollider>();
    trigger.setIsTrigger(true);
    trigger.setSize(box.size);
    return trigger;
}

// Builds one piece's art, collider, tyre surface and layer. Ground and bridges hang below their
// position, with the riding face at y 0, while the other kinds rise from it.
GameObject& buildTrackPiece(const TrackPiece& piece, Transform& parent) {
    MeshBuilder b;
    const std::string surface = surfaceOf(piece);
    const GroundPaint& paint = currentEnvironmentLook().surface(surface);
    b.setColor(paint.base);
    const glm::vec3 s = piece.size;
    GameObject* g = nullptr;
    switch (piece.kind) {
    case TrackPiece::Kind::Ground:
    case TrackPiece::Kind::Bridge: {
        // The riding surface is the top face, at the piece's position. Open land shows deep sides:
        // the banks where a river cuts through it.
        MeshPtr mesh;
        if (piece.kind == TrackPiece::Kind::Ground) {
            const glm::mat4 toWorld = glm::translate(glm::mat4(1.0f), piece.position) * glm::mat4_cast(yawRotation(piece.yaw));
            // The deeper sides are drawn and not solid: open land 1 m thick shows 6 m banks, but
            // its collider stays 1 m deep.
            mesh = EnvironmentArt::groundSlab(s, paint, toWorld, isOpenLand(piece) ? std::max(s.y, 6.0f) : s.y);
        } else {
            b.box({0, -0.5f * s.y, 0}, s);
            b.setColor(paint.base * glm::vec4(0.6f, 0.6f, 0.6f, 1.0f));
            // The rails sit flush with the deck's edges: on a 4 m wide bridge their centres are at
            // x -1.95 and 1.95 and each is 0.1 m wide. They are art alone; the collider below
            // covers just the deck.
            for (float side : {-0.5f, 0.5f}) b.box({side * (s.x - 0.1f), 0.45f, 0}, {0.1f, 0.1f, s.z});
            mesh = b.build("track");
        }
        g = &place(piece.kind == TrackPiece::Kind::Bridge ? "Bridge" : "Ground", std::move(mesh), SceneryArt::paint(), piece.position,
                   piece.yaw, 1.0f, &parent);
        auto& solid = g->addComponent<BoxCollider>();
        solid.setSize(s);
        solid.setCenter({0, -0.5f * s.y, 0});
        break;
    }
    case TrackPiece::Kind::Ramp: {
        g = &place("Ramp", SceneryArt::ramp(s), SceneryArt::paint(), piece.position, piece.yaw, 1.0f, &parent);
        // A box collider could not follow the slope, so the ramp's solid is a triangle mesh.
        g->addComponent<MeshCollider>().setSharedMesh(wedgeTriangles(s));
        break;
    }
    case TrackPiece::Kind::Kicker:
    case TrackPiece::Kind::Tabletop:
    case TrackPiece::Kind::Hip:
    case TrackPiece::Kind::QuarterPipe: {
        g = &place("StuntPiece", stuntPieceArt(piece.kind, s), SceneryArt::paint(), piece.position, piece.yaw, 1.0f, &parent);
        g->addComponent<MeshCollider>().setSharedMesh(stuntPieceTriangles(piece.kind, s));
        // Some pieces may have no lip, and those get no marker.
        if (const std::optional<float> lip = stuntPieceLip(piece.kind, s)) {
            auto& marker = child("JumpLip", g->transform(), g->transform().position(), piece.yaw);
            // Replaces the world position given to child with a place on the piece: centred across
            // it, at full height, at the lip's z.
            marker.transform().setLocalPosition({0.0f, s.y, *lip});
            // The distance along the piece from its near edge to the lip. With a length of 6 m and
            // the lip at z 1, the edge is at z -3 and the foot is 4 m back.
            marker.addComponent<JumpLip>().foot = *lip + 0.5f * s.z;
        }
        break;
    }
    case TrackPiece::Kind::Wall: {
        b.box({0, 0.5f * s.y, 0}, s);
        g = &place("Wall", b.build("wall"), SceneryArt::paint(), piece.position, piece.yaw, 1.0f, &parent);
        auto& solid = g->addComponent<BoxCollider>();
        solid.setSize(s);
        solid.setCenter({0, 0.5f * s.y, 0});
        break;
    }
    }
    // A surface word the tyres do not know rides as dirt. Each case above has set g by now, and a
    // new kind must do so too.
    g->addComponent<GroundSurface>().surface = tyreSurfaceNamed(surface).value_or(TyreSurface::Dirt);
    g->getComponent<MeshRenderer>()->castShadows = piece.kind != TrackPiece::Kind::Ground;
    // Walls stay off the track layer, so a query limited to that layer does not find them.
    if (piece.kind != TrackPiece::Kind::Wall) g->setLayer(kTrackSurfaceLayer);
    return *g;
}

// Mirrors the solids of the track pieces and props without needing any game object. Hazards, race
// props and animated scenery are not part of it.
NavGeometry levelNavGeometry(const LevelData& data) {
    NavGeometry geometry;
    const auto placed = [](glm::vec3 position, float yaw) { return glm::translate(glm::mat4(1.0f), position) * glm::mat4_cast(yawRotation(yaw)); };
    for (const TrackPiece& piece : data.track) {
        const glm::mat4 at = placed(piece.position, piece.yaw);
        const glm::vec3 s = piece.size;
        switch (piece.kind) {
        case TrackPiece::Kind::Ground:
        // addBox takes half sizes, where BoxCollider takes full ones. A slab of {10, 2, 40} at y 0
        // becomes a box centred at y -1 with half sizes {5, 1, 20}.
        case TrackPiece::Kind::Bridge: geometry.addBox(glm::translate(at, {0, -0.5f * s.y, 0}), 0.5f * s); break;
        case TrackPiece::Kind::Wall: geometry.addBox(glm::translate(at, {0, 0.5f * s.y, 0}), 0.5f * s); break;
        case TrackPiece::Kind::Ramp: geometry.addTriangles(*wedgeTriangles(s), at); break;
        case TrackPiece::Kind::Kicker:
        case TrackPiece::Kind::Tabletop:
        case TrackPiece::Kind::Hip:
        case TrackPiece::Kind::QuarterPipe: geometry.addTriangles(*stuntPieceTriangles(piece.kind, s), at); break;
        }
    }
    for (const LevelProp& p : data.props) {
        // The same test as for the colliders, so the AI riders' paths avoid just the props that
        // can be hit.
        if (!collides(p)) continue;
        const glm::vec3 s = propSize(p.kind);
        geometry.addBox(glm::translate(placed(p.at.position, p.at.yaw), {0, 0.5f * s.y, 0}), 0.5f * s);
    }
    return geometry;
}

// Without AI riders nothing needs paths, so the geometry is not gathered at all.
std::optional<LevelNavMeshSource> levelNavMeshSource(const LevelData& data) {
    if (data.aiRiders.empty()) return std::nullopt;
    return LevelNavMeshSource{data.file, levelNavGeometry(data), NavBuildSettings{}};
}

Level& buildLevel(Scene& scene, const LevelData& data, const std::string& rootName, LevelContent content) {
    GameObject& root = scene.createObject(rootName);
    // Switched off before any component is added, so the parts do not wake while the level is
    // still half wired.
    root.setActive(false);
    Transform& t = root.transform();
    auto& level = root.addComponent<Level>();
    level.LastKnownPosition = &child("StartPoint", t, data.start.position, data.start.yaw);
    level.isTimedMission = data.mission != MissionKind::Untimed;
    // A survival mission sets both flags, since it also differs from Untimed.
    level.isSurvivalMission = data.mission == MissionKind::Survival;
    level.time = data.time;
    level.missionText = data.missionText;
    if (data.storyCamera) level.storyCamera = &camera("StoryCamera", *data.storyCamera, t);
    // A record-only level stops here with its start point, mission settings and story camera, and
    // has no track, gates or riders.
    if (content == LevelContent::RecordOnly) return level;

    GameObject& track = child("Track", t, {0, 0, 0});
    for (const TrackPiece& piece : data.track) buildTrackPiece(piece, track.transform());
    std::vector<CheckPoint*> lapEnds = checkpoints(data, t);
    pickups(data, t);
    for (const LevelBox& zone : data.fallZones) triggerBox("FallZone", zone, t).gameObject().addComponent<FallTrigger>();
    props(data, t);
    if (data.laps) laps(*data.laps, t, std::move(lapEnds));
    buildAnimated(data.animated, t);
    buildHazards(data.hazards, t);
    buildRaceProps(data, t);
    // The list must be filled before rampCuts, which searches it and adds components to the
    // cameras it finds.
    for (const LevelCamera& c : data.cameras) level.CamerasList.push_back(&camera("Camera_" + c.name, c, t));
    rampCuts(data, t, level);
    aiRoutes(data, t, level);
    dressLevel(data, currentEnvironmentLook());
    // The AI riders' paths, built from the level's solid pieces as the played level wakes.
    if (std::optional<LevelNavMeshSource> source = levelNavMeshSource(data)) {
        auto& surface = root.addComponent<NavMeshSurface>();
        surface.cacheKey = std::move(source->key);
        // The source is a local that is not used again, so its triangles and boxes are moved
        // rather than copied.
        surface.geometry = std::move(source->geometry);
        surface.settings = source->settings;
    }
    return level;
}

} // namespace vd
