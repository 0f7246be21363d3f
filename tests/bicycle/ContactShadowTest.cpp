#include "bicycle/BicycleTemplates.h"
#include "bicycle/ContactShadow.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/PrimitiveColliders.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/QualitySettings.h"
#include "support/EngineFixture.h"

#include <glm/gtc/quaternion.hpp>

namespace vd {
namespace {

// A bicycle-sized object over a 10 % slope, its shadow drawn as the frames of a window are.
class ContactShadowTest : public test::EngineTest {
protected:
    ContactShadowTest() {
        engine.setRendering(true);
        engine.addSystem<PhysicsWorld>();
        GameObject& ground = object("Ground");
        ground.transform().setEulerAngles({-5.71f, 0.0f, 0.0f}); // rises 1 m in 10 toward +z
        ground.addComponent<BoxCollider>().setSize({100, 1, 100});
        ground.transform().setPosition({0, -0.5f, 0});
        // The bicycle's own colliders lie under its origin too: the shadow must look past them.
        bike.setLayer(kBicycleLayer);
        bike.addComponent<BoxCollider>().setSize({0.4f, 0.6f, 1.6f});
        bike.transform().setEulerAngles({0.0f, 90.0f, 0.0f});
        shadow = &bike.addComponent<ContactShadow>();
        shadow->restHeight = 0.35f;
    }
    ~ContactShadowTest() override { QualitySettings::setQualityLevel(5); }

    MeshRenderer* patch() {
        Transform* t = bike.transform().find("contact shadow");
        return t ? t->gameObject().getComponent<MeshRenderer>() : nullptr;
    }

    ContactShadow* shadow = nullptr;
    GameObject& bike = object("Bicycle");
};

TEST_F(ContactShadowTest, LiesOnTheGroundAlongTheBicycleAndFadesWithHeightOnlyWithoutShadowMaps) {
    QualitySettings::setQualityLevel(0);
    struct Row {
        const char* what;
        float height; // m of the origin over the ground at x = 0, z = 0
        bool shown;
        float darkness;
    };
    const Row rows[] = {
        {"on both wheels: full strength", 0.35f, true, 0.5f},
        {"1.5 m of air: half", 1.85f, true, 0.25f},
        {"3 m of air and more: gone", 3.6f, false, 0.0f},
        {"out of the ray's reach", 20.0f, false, 0.0f},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        bike.transform().setPosition({0.0f, row.height, 0.0f});
        frames(1);
        ASSERT_NE(patch(), nullptr);
        EXPECT_EQ(patch()->enabled(), row.shown);
        if (!row.shown) continue;
        const Transform& t = patch()->transform();
        EXPECT_NEAR(t.position().y, 0.04f, 0.01f); // on the slope's surface at z = 0, just proud of it
        EXPECT_NEAR(patch()->material->color.a, row.darkness, 0.01f);
        // Its long axis follows the bicycle's heading (+x), its face the slope's normal.
        EXPECT_NEAR(glm::dot(t.forward(), glm::vec3(1, 0, 0)), 1.0f, 1e-3f);
        EXPECT_NEAR(t.up().z, -0.0995f, 2e-3f);
    }

    // With the sun's shadow map on, the patch would darken the ground twice.
    bike.transform().setPosition({0.0f, 0.35f, 0.0f});
    QualitySettings::setQualityLevel(3);
    frames(1);
    EXPECT_FALSE(patch()->enabled());
    QualitySettings::setQualityLevel(2);
    frames(1);
    EXPECT_TRUE(patch()->enabled());
}

} // namespace
} // namespace vd
