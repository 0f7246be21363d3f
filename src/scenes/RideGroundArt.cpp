/*
 * Dresses a scene whose colliders already exist. dressRideGround sets the daylight, lays grass and
 * dirt, then gives renderers to the ramp, slope and wall objects it finds by name and places props
 * from the shared layout list. The bicycle then receives its sounds and telemetry, and last the
 * chase camera, whose switcher is handed to the on-screen button. The named objects must be in the
 * scene before the call, because a name that is not found is passed over and stays undressed.
 */
#include "scenes/RideGroundArt.h"

#include "scenes/RaceLook.h"
#include "scenes/RideGroundLayout.h"

#include "ambience/LayerCullingScript.h"
#include "ambience/SceneryArt.h"
#include "bicycle/BicycleArt.h"
#include "bicycle/BicycleTelemetry.h"
#include "bicycle/RidingSound.h"
#include "bicycle/bike_sound.h"
#include "bicycle/camSwitcher.h"
#include "platform/core/GameObject.h"
#include "platform/physics/PrimitiveColliders.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticlePresets.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SkidmarkRenderer.h"
#include "platform/ui/SpriteArt.h"
#include "platform/ui/UiFactory.h"

#include <cmath>
#include <cstdio>

namespace vd {
namespace {

using SceneryArt::place;

// A flat-shaded copy of a collider's triangles, for surfaces built as physics meshes.
MeshPtr visualOf(const MeshCollider& collider, Color colour) {
    // Vertices stay in the collider mesh's own coordinates, so the result lines up only when its
    // renderer sits on the collider's own object. The collider must already have its mesh, which
    // is read without a null test.
    MeshBuilder b;
    b.setColor(colour);
    const TriangleMesh& m = *collider.sharedMesh();
    // The bound drops an incomplete last triple: 7 indices give two triangles and the seventh is
    // ignored.
    for (std::size_t i = 0; i + 2 < m.indices.size(); i += 3)
        b.triangle(m.vertices[m.indices[i]], m.vertices[m.indices[i + 1]], m.vertices[m.indices[i + 2]]);
    return b.build(collider.gameObject().name());
}

void ground() {
    MeshBuilder b;
    // The ground in tiles, so that the view culls what is behind and beside it (a software
    // rasteriser pays for every triangle that reaches it). It only receives shadows: drawn into
    // the shadow map it would cover all of it.
    for (int i = -5; i < 5; ++i)
        for (int j = -5; j < 5; ++j) {
            // Tile centres run from -540 to 540 on both axes, so the 120 m tiles cover -600 to 600
            // without gaps. The position is baked into the vertices, which is why each tile is
            // placed at the origin.
            b.plane({i * 120.0f + 60.0f, 0, j * 120.0f + 60.0f}, {120, 120}, 1.0f, 1);
            place("Grass", b.build("grass"), SceneryArt::grass(), {0, 0, 0}).getComponent<MeshRenderer>()->castShadows = false;
        }
    // Four dirt lanes of ten 40 m strips, centred from z = -20 to 340 and so covering -40 to 360.
    for (float lane : {-30.0f, 0.0f, 30.0f, 60.0f})
        for (int k = 0; k < 10; ++k) {
            // Unlike the grass, a strip is modelled around the origin and moved by its object. The
            // 0.01 m lift keeps it from lying in the same plane as the grass, where the two would
            // flicker.
            b.plane({0, 0, 0}, {5, 40}, 1.0f, 1);
            place("Track", b.build("track"), SceneryArt::dirt(), {lane, 0.01f, -20.0f + 40.0f * k}).getComponent<MeshRenderer>()->castShadows = false;
        }
    // These names must match the collider objects' names exactly; an object without a MeshCollider
    // is left as it is.
    const std::pair<const char*, Color> surfaces[] = {
        {"JumpHill", rgb(0xC08A4C)}, {"Slope", rgb(0xB08A62)}};
    for (const auto& [name, colour] : surfaces)
        if (GameObject* g = GameObject::find(name))
            if (const MeshCollider* c = g->getComponent<MeshCollider>())
                g->addComponent<MeshRenderer>(visualOf(*c, colour), SceneryArt::paint());
    if (GameObject* wall = GameObject::find("Wall"))
        if (const BoxCollider* c = wall->getComponent<BoxCollider>()) {
            // The size comes from the collider, so resizing the wall there resizes what is drawn.
            b.setColor(rgb(0xB9B4AA)).box({0, 0, 0}, c->size());
            wall->addComponent<MeshRenderer>(b.build("wall"), SceneryArt::paint());
        }
}

constexpr float kTreeDetailDistance = 45.0f; // m; farther trees draw their simple form

// The scenery where the ground's layout puts it, the trees drawn simpler far away.
void scenery() {
    using Kind = RideGroundProp::Kind;
    for (const RideGroundProp& p : rideGroundProps()) {
        switch (p.kind) {
        case Kind::PineTree:
        case Kind::RoundTree: {
            const bool pine = p.kind == Kind::PineTree;
            // The same variant and kind go to the near mesh here and to the distant one below, so
            // that a tree keeps its shape when it changes detail at 45 m.
            GameObject& tree = place("Tree", pine ? SceneryArt::pineTree(p.variant) : SceneryArt::roundTree(p.variant),
                                     SceneryArt::paint(), p.position, p.yaw, p.scale);
            // The layer decides how the camera culls a prop. Gates, coins and kits are given none
            // here and keep the layer they are created with.
            tree.setLayer(LayerCullingScript::kFarSceneryLayer);
            auto* look = tree.getComponent<MeshRenderer>();
            look->lodMesh = SceneryArt::distantTree(pine, p.variant);
            look->lodDistance = kTreeDetailDistance;
            break;
        }
        case Kind::Rock:
            place("Rock", SceneryArt::rock(p.variant), SceneryArt::paint(), p.position, p.yaw, p.scale)
                .setLayer(LayerCullingScript::kNearSceneryLayer);
            break;
        case Kind::Bush:
            place("Bush", SceneryArt::bush(p.variant), SceneryArt::paint(), p.position, p.yaw, p.scale)
                .setLayer(LayerCullingScript::kMidSceneryLayer);
            break;
        case Kind::Post:
            // Posts take only a position: a yaw or scale set in the layout has no effect on how
            // they are drawn.
            place("Post", SceneryArt::fencePost(), SceneryArt::paint(), p.position).setLayer(LayerCullingScript::kNearSceneryLayer);
            break;
        case Kind::Gate:
            place("Gate", SceneryArt::checkpointGate(p.width), SceneryArt::paint(), p.position);
            break;
        case Kind::Coin: {
            GameObject& coin = place("Coin", SceneryArt::coin(), SceneryArt::gold(), p.position);
            // The sparkle is a child of the coin, so it moves with it.
            ParticlePresets::sparkle(createGameObject("Sparkle", &coin.transform()).addComponent<ParticleSystem>());
            break;
        }
        case Kind::HealthKit:
            place("Kit", SceneryArt::healthKit(), SceneryArt::paint(), p.position, p.yaw);
            break;
        }
    }
}

// Speed in the corner and the camera button, as the race HUD shows them.
class RideReadout : public Component {
public:
    ObjectRef<bicycle_code> bike;
    ObjectRef<Text> speed;

protected:
    // Runs after the frame's ordinary updates. The speed is printed without conversion, so
    // bikeSpeed must already be in km/h; 23.6 shows as "24 km/h".
    void lateUpdate() override {
        if (!bike || !speed) return;
        char text[32];
        std::snprintf(text, sizeof text, "%.0f km/h", static_cast<double>(bike->bikeSpeed));
        speed->text = text;
    }
};

void readout(GameObject& bicycle, camSwitcher& chase) {
    Transform& canvas = ui::canvas("RideCanvas").transform();
    // Offsets are from the top right corner to the panel's middle: -135 + 115 and -62 + 42 both
    // leave a 20 unit margin. The camera button ends at -300 + 42 = -258, 8 units left of the
    // panel's edge at -250. Widening either means moving the button.
    Image& panel = ui::image(canvas, "SpeedPanel", {{1, 1}, {230, 84}, {-135, -62}}, ui::kPanel);
    panel.cornerRadius = 16.0f;
    Text& speed = ui::text(panel.transform(), "Speed", UiPlace::fill(), "0 km/h", 40.0f, ui::kText);
    speed.shadow = true;
    auto& r = canvas.gameObject().addComponent<RideReadout>();
    // Without a bicycle_code on the bicycle the reference is empty, and the label keeps its first
    // text, "0 km/h".
    r.bike = bicycle.getComponent<bicycle_code>();
    r.speed = &speed;
    Button& cameraButton = ui::button(canvas, "CameraButton", {{1, 1}, {84, 84}, {-300, -62}}, "", ui::kPanel);
    // The icon covers the button's middle and must let clicks through to it.
    ui::image(cameraButton.transform(), "Icon", {{0.5f, 0.5f}, {54, 54}, {}}, ui::kText, SpriteArt::camera()).raycastTarget = false;
    // The handler keeps an ObjectRef and tests it at each click, since the button may outlive the
    // switcher.
    cameraButton.onClick.bind("camSwitcher.SwitchCamera", [c = ObjectRef<camSwitcher>(&chase)] {
        if (c) c->SwitchCamera();
    });
    Text& hint = ui::text(canvas, "Hint", {{0, 0}, {700, 40}, {370, 30}}, "W/S pedal and brake   A/D steer   Space hop   F1 controls",
                          20.0f, ui::kText, TextAnchor::MiddleLeft);
    hint.shadow = true;
}

} // namespace

void dressRideGround(GameObject& bicycle) {
    daylight();
    ground();
    scenery();
    // Skid marks are optional: they are drawn only if the scene has an object of that name.
    if (GameObject* marks = GameObject::find("Skidmarks")) marks->addComponent<SkidmarkRenderer>();
    RidingSound::equip(bicycle, 1.0f);
    bicycle.addComponent<bike_sound>();
    bicycle.addComponent<BicycleTelemetry>();
    // chaseCamera has to run before the readout is built, as the button needs the switcher it
    // returns.
    readout(bicycle, chaseCamera(bicycle));
}

} // namespace vd
