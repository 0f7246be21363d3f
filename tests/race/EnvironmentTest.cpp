// The four environments: the race scene dresses the played level in the world the profile's
// CurrentEnvironment names, the scenery round a course keeps clear of everything a rider meets,
// and the gallery's ramp camera finds the highest ramp.
#include "RaceSceneFixture.h"

#include "ambience/EnvironmentLook.h"
#include "ambience/LayerCullingScript.h"
#include "ambience/RaceCameraCycle.h"
#include "bicycle/camSwitcher.h"
#include "ambience/WeatherEffcetManager.h"
#include "platform/physics/PrimitiveColliders.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSettings.h"
#include "scenes/EnvironmentDressing.h"
#include "scenes/RampShot.h"
#include "scenes/Trackside.h"

#include <cmath>
#include <set>

namespace vd::test {
namespace {

// Ground-plane distance from `p` to an upright box (centre, full size x/z, yaw in degrees).
float distanceToBox(glm::vec3 p, glm::vec3 centre, glm::vec3 size, float yaw) {
    // Turns the offset into the box's own axes, then takes off half the size on each. Negative
    // results are clamped to zero, so a point inside or on the edge gives 0. At yaw 0, a point 5 m
    // along x from the centre of a box 6 m wide gives 5 - 3 = 2.
    const float a = glm::radians(yaw);
    const glm::vec3 d = p - centre;
    const float x = std::abs(d.x * std::cos(a) - d.z * std::sin(a)) - size.x * 0.5f;
    const float z = std::abs(d.x * std::sin(a) + d.z * std::cos(a)) - size.z * 0.5f;
    return std::hypot(std::max(x, 0.0f), std::max(z, 0.0f));
}

// Height is ignored, so a coin high above an item counts as being right at it.
float flatDistance(glm::vec3 a, glm::vec3 b) { return std::hypot(a.x - b.x, a.z - b.z); }

class EnvironmentSceneTest : public RaceSceneTest {
protected:
    EnvironmentSceneTest() {
        LevelData level = testLevel("untimed", R"("props": [{"kind": "tree", "position": [12, 0, 30]}])");
        // The straight's field under a dirt strip with two ramps on it.
        level.track = {{TrackPiece::Kind::Ground, {0, 0, 40}, {120, 1, 160}, 0, "grass"},
                       {TrackPiece::Kind::Ground, {0, 0.02f, 40}, {6, 0.5f, 150}, 0, "dirt"},
                       {TrackPiece::Kind::Ramp, {0, 0.02f, 30}, {3, 0.4f, 4}, 0, ""},
                       {TrackPiece::Kind::Ramp, {0, 0.02f, 50}, {3, 0.9f, 5}, 10, ""}};
        levels = LevelCatalogue{{level}, {}, {}};
    }
    // The first vertex colour of the named object's mesh under the level.
    Color colourOf(const std::string& name) {
        GameObject* g = GameObject::find("Level_1/Track/" + name);
        EXPECT_TRUE(g) << name;
        return g ? g->getComponent<MeshRenderer>()->mesh->vertices().front().color : Color(0.0f);
    }
};

TEST_F(EnvironmentSceneTest, TheRaceSceneTakesItsLookFromTheProfilesEnvironment) {
    const struct {
        int environment;
        const char* tree;      // the mesh the level's "tree" prop becomes
        bool alwaysFine;       // the weather manager's flag that keeps every day fine
    } cases[] = {{1, "pine tree", false}, {2, "cactus", false}, {3, "snowy pine", false}, {4, "lollipop tree", true}};
    for (const auto& c : cases) {
        // Set before race(), since the scene picks its look from the profile while it is being
        // built.
        profile().CurrentEnvironment = c.environment;
        race();
        const EnvironmentLook& look = environmentLook(c.environment);
        GameObject* tree = GameObject::find("Level_1/tree");
        // ASSERT leaves the whole test, so a missing tree also skips the environments after this
        // one; the EXPECT checks let the loop go on.
        ASSERT_TRUE(tree) << c.environment;
        EXPECT_EQ(tree->getComponent<MeshRenderer>()->mesh->name(), c.tree) << c.environment;
        // The ground's colours lie between the world's two shades of each surface.
        const auto within = [](Color colour, const GroundPaint& paint) {
            // Each channel is tested alone, and min and max are needed because either shade may be
            // the darker. With shades of 0.2 and 0.3 a channel passes from 0.19 to 0.31.
            for (int i = 0; i < 3; ++i)
                if (colour[i] < std::min(paint.base[i], paint.varied[i]) - 0.01f || colour[i] > std::max(paint.base[i], paint.varied[i]) + 0.01f) return false;
            return true;
        };
        EXPECT_TRUE(within(colourOf("Ground"), look.grass)) << c.environment;
        const auto* director = LevelsManager::instance.get();
        ASSERT_EQ(director->skyMats.size(), look.skies.size());
        EXPECT_EQ(director->skyMats[1]->skyHorizon, look.skies[1].horizon) << c.environment;
        auto* weather = GameObject::findObjectOfType<WeatherEffcetManager>();
        ASSERT_TRUE(weather);
        // isRainMode is the flag the table calls alwaysFine: despite its name, it is expected to
        // be true only for environment 4, the one without bad days.
        EXPECT_EQ(weather->isRainMode, c.alwaysFine) << c.environment;
        EXPECT_EQ(weather->rainyDaySkyBox->skyHorizon, look.badSky.horizon) << c.environment;
        // The fog takes the colour of the sky shown.
        EXPECT_EQ(RenderSettings::fogColor, RenderSettings::skybox->skyHorizon) << c.environment;
        // The ground reaches out to the horizon on all four sides, and it is solid.
        GameObject* dressing = GameObject::find("Dressing");
        ASSERT_TRUE(dressing);
        int outer = 0;
        // Only direct children count, and a "Ground" without a box collider is left out, so the
        // total of 4 proves both the sides and their solidity.
        for (Transform* child : dressing->transform().children())
            if (child->gameObject().name() == "Ground" && child->gameObject().getComponent<BoxCollider>()) ++outer;
        EXPECT_EQ(outer, 4) << c.environment;
    }
}

// The race's chase and orbit views draw the level's trees only so far: they stand on the layer
// those cameras cull at 120 m, and the scenery round the course stands on the three culled layers
// by its size (landmarks and the skyline on none).
TEST_F(EnvironmentSceneTest, TheLevelsPropsAndSceneryStandOnTheLayersTheRaceCamerasCull) {
    engine.setRendering(true); // the scenery is placed only where it is seen
    race();
    std::set<int> layers;
    for (const Transform* piece : GameObject::find("Dressing")->transform().children())
        if (piece->gameObject().name() == "Scenery") layers.insert(piece->gameObject().layer());
    EXPECT_EQ(layers, (std::set<int>{0, LayerCullingScript::kFarSceneryLayer, LayerCullingScript::kMidSceneryLayer,
                                     LayerCullingScript::kNearSceneryLayer}));
    const GameObject& tree = *GameObject::find("Level_1/tree");
    const camSwitcher& rig = *GameObject::findObjectOfType<RaceCameraCycle>()->chase;
    for (const Camera* view : {rig.backCamera.get(), rig.aroundCamera.get()}) {
        ASSERT_TRUE(view);
        SCOPED_TRACE(view->gameObject().name());
        EXPECT_FLOAT_EQ(view->cullDistanceFor(tree.layer()), 120.0f);
    }
}

TEST_F(EnvironmentSceneTest, AnUnknownEnvironmentRidesTheFirst) {
    // 9 lies outside the four environments. Mesh and sky are both checked, so falling back in just
    // one of them would fail.
    profile().CurrentEnvironment = 9;
    race();
    EXPECT_EQ(GameObject::find("Level_1/tree")->getComponent<MeshRenderer>()->mesh->name(), "pine tree");
    EXPECT_EQ(LevelsManager::instance->skyMats[0]->skyTop, environmentLook(1).skies[0].top);
}

TEST_F(EnvironmentSceneTest, TheRampShotLooksOverTheHighestRampFromBehindIt) {
    const LevelData& level = levels.story.front();
    const std::optional<RampShotView> view = rampShotView(level);
    ASSERT_TRUE(view);
    const TrackPiece& highest = level.track[3];
    // A unit vector along the ramp, about (0.17, 0, 0.98) at yaw 10. Its dot product with an
    // offset from the ramp's centre gives metres along the ramp: this one is 5 m long, so its foot
    // is at -2.5 and its lip at +2.5.
    const glm::vec3 ahead(std::sin(glm::radians(highest.yaw)), 0, std::cos(glm::radians(highest.yaw)));
    EXPECT_LT(glm::dot(view->eye - highest.position, ahead), -highest.size.z * 0.5f) << "behind the ramp's foot";
    EXPECT_GT(glm::dot(view->target - highest.position, ahead), highest.size.z * 0.5f) << "looking past its lip";
    EXPECT_GT(view->eye.y, highest.size.y);
    EXPECT_FALSE(rampShotView(testLevel())) << "no ramp, no picture";

    setRampShot(true);
    race();
    // Switched off straight after the scene is built and before the next ASSERT can leave the
    // test, so the setting does not carry over into later tests.
    setRampShot(false);
    GameObject* shot = GameObject::find("RampShotCamera");
    ASSERT_TRUE(shot);
    EXPECT_NEAR(glm::length(shot->transform().position() - view->eye), 0.0f, 1e-3f);
    for (Camera* camera : GameObject::findObjectsOfType<Camera>()) {
        if (camera->gameObject().name() == "RampShotCamera") continue;
        // A tie fails too: the shot's camera must have the greatest depth of all by itself.
        EXPECT_LT(camera->depth, shot->getComponent<Camera>()->depth);
    }
}

// Every shipped level in every world: the scenery stands clear of the course, its gates and
// markers, the AI routes and the rivers, and the level gets a real amount of it.
TEST(EnvironmentDressingTest, SceneryKeepsClearOfEverythingARiderMeetsInEveryLevelAndWorld) {
    const LevelCatalogue& shipped = LevelCatalogue::shipped();
    std::vector<const LevelData*> all;
    for (const LevelData& l : shipped.story) all.push_back(&l);
    for (const LevelData& l : shipped.race) all.push_back(&l);
    ASSERT_EQ(all.size(), 60u);
    using Kind = DressingItem::Kind;
    for (World world : {World::Valley, World::Canyon, World::Frost, World::Toy})
        for (const LevelData* level : all) {
            const DressingPlan plan = planDressing(*level, world);
            const std::string where = level->file + " in world " + std::to_string(static_cast<int>(world));
            EXPECT_EQ(plan.outerGround.size(), 4u) << where;
            const auto count = [&](Kind kind) { return std::count_if(plan.items.begin(), plan.items.end(), [&](const DressingItem& i) { return i.kind == kind; }); };
            EXPECT_GT(count(Kind::Tree), 20) << where;
            EXPECT_GE(count(Kind::Landmark), 1) << where;
            EXPECT_GE(count(Kind::Backdrop), 8) << where << ": a skyline all round";
            EXPECT_EQ(plan.water.size(), static_cast<std::size_t>(std::count_if(level->fallZones.begin(), level->fallZones.end(), [](const LevelBox& f) { return f.position.y < 0; }))) << where;
            std::vector<glm::vec3> markers{level->start.position};
            for (const LevelCheckpoint& c : level->checkpoints) markers.push_back(c.at.position);
            for (const LevelRoute& r : level->routes) markers.insert(markers.end(), r.waypoints.begin(), r.waypoints.end());
            for (const LevelAiRider& a : level->aiRiders) markers.push_back(a.start.position);
            markers.insert(markers.end(), level->coins.begin(), level->coins.end());
            for (const DressingItem& item : plan.items) {
                if (item.kind == Kind::Backdrop) continue;
                const float needed = item.kind == Kind::Tree || item.kind == Kind::Landmark ? kTreeClearance : kSmallClearance;
                for (const TrackPiece& piece : level->track) {
                    if (isOpenLand(piece)) continue;
                    ASSERT_GE(distanceToBox(item.position, piece.position, piece.size, piece.yaw), needed - 0.01f) << where << ": scenery on the course";
                }
                for (const LevelBox& zone : level->fallZones)
                    ASSERT_GT(distanceToBox(item.position, zone.position, zone.size, zone.yaw), 0.0f) << where << ": scenery in a river";
                for (const glm::vec3& m : markers) ASSERT_GE(flatDistance(item.position, m), kMarkerClearance - 0.01f) << where << ": scenery at a marker";
            }
            // The life along the course: nearer than the scenery, still off every riding piece and river.
            for (const DressingItem& item : plan.trackside) {
                const bool byGate = item.kind == Kind::Flag || item.kind == Kind::Spectator;
                for (const TrackPiece& piece : level->track) {
                    if (isOpenLand(piece)) continue;
                    ASSERT_GE(distanceToBox(item.position, piece.position, piece.size, piece.yaw), (byGate ? kCrowdClearance : kFenceClearance) - 0.01f)
                        << where << ": trackside life on the course";
                }
                for (const LevelBox& zone : level->fallZones)
                    ASSERT_GT(distanceToBox(item.position, zone.position, zone.size, zone.yaw), 0.0f) << where << ": trackside life in a river";
            }
            const auto along = [&](Kind kind) { return std::count_if(plan.trackside.begin(), plan.trackside.end(), [&](const DressingItem& i) { return i.kind == kind; }); };
            EXPECT_GT(along(Kind::Fence), 0) << where;
            EXPECT_GE(along(Kind::Flag), 2) << where << ": flags at the start";
            EXPECT_GE(along(Kind::Spectator), 3) << where << ": a crowd at the start";
        }
}

// The land's relief in every world round a few shipped levels (a story level with a river, a sprint,
// a lap race): flat within its margin of every riding piece, fall zone and level camera, so
// nothing a rider meets or a camera sees from moves, and real hills beyond.
TEST(EnvironmentDressingTest, TheReliefStaysFlatRoundTheCourseAndRisesInHillsBeyondIt) {
    const LevelCatalogue& shipped = LevelCatalogue::shipped();
    for (World world : {World::Valley, World::Canyon, World::Frost, World::Toy})
        for (const LevelData* level : {&shipped.story[2], &shipped.story[19], &shipped.race[4], &shipped.race[19]}) {
            const std::string where = level->file + " in world " + std::to_string(static_cast<int>(world));
            const std::optional<TerrainRelief> relief = reliefFor(*level, world);
            ASSERT_TRUE(relief) << where;
            std::vector<std::pair<glm::vec3, glm::vec3>> flat; // centre, size of each footprint kept flat; yaw below
            std::vector<float> yaws;
            for (const TrackPiece& piece : level->track)
                if (!isOpenLand(piece)) flat.push_back({piece.position, piece.size}), yaws.push_back(piece.yaw);
            for (const LevelBox& zone : level->fallZones) flat.push_back({zone.position, zone.size}), yaws.push_back(zone.yaw);
            for (const LevelCamera& camera : level->cameras) flat.push_back({camera.position, glm::vec3(0.0f)}), yaws.push_back(0.0f);
            // Round each footprint, in its own axes, out to the margin.
            for (std::size_t k = 0; k < flat.size(); ++k) {
                const float yaw = glm::radians(yaws[k]);
                const glm::vec3 right(std::cos(yaw), 0.0f, -std::sin(yaw)), ahead(std::sin(yaw), 0.0f, std::cos(yaw));
                const glm::vec2 reach = 0.5f * glm::vec2(flat[k].second.x, flat[k].second.z) + kFlatMargin;
                for (float u = -reach.x; u <= reach.x; u += 1.5f)
                    for (float v = -reach.y; v <= reach.y; v += 1.5f) {
                        const glm::vec3 p = flat[k].first + right * u + ahead * v;
                        if (distanceToBox(p, flat[k].first, flat[k].second, yaws[k]) >= kFlatMargin) continue;
                        ASSERT_EQ(relief->heightAt({p.x, p.z}), 0.0f) << where << ": the land rises at (" << p.x << ", " << p.z << ") by footprint " << k;
                    }
            }
            float highest = 0.0f;
            for (float x = -400.0f; x <= 400.0f; x += 10.0f)
                for (float z = -400.0f; z <= 700.0f; z += 10.0f) highest = std::max(highest, relief->heightAt({x, z}));
            EXPECT_GT(highest, 6.0f) << where << ": hills";
        }
}

} // namespace
} // namespace vd::test
