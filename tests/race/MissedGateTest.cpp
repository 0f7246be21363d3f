// Riding past the gate to reach next, in the real race scene on the straight (gates 8 m wide at
// z = 20, 40 and the finish at 60): the message shows at once and the guide arrow turns back to
// the gate, until the rider is back on its near side or through it. And where the arrow and the
// message stand in the chase view.
#include "RaceSceneFixture.h"

#include "platform/render/MeshRenderer.h"
#include "race/Helper.h"
#include "race/HudMenuManager.h"
#include "race/MissedGate.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

#include <gtest/gtest.h>

namespace vd {
namespace {

class MissedGateTest : public test::RaceSceneTest {
protected:
    bool messageShown() { return GameObject::find("RaceCanvas/MissedGateWatch/MissedGate") != nullptr; }
    Helper& arrow() { return *GameObject::findObjectOfType<Helper>(); }
    bool arrowShown() { return arrow().gameObject().getComponentInChildren<MeshRenderer>()->isActiveAndEnabled(); }
    // The share of the way to `gate` the arrow points along, seen from above: 1 straight at it.
    float arrowTowards(glm::vec3 gate) {
        glm::vec3 to = gate - arrow().transform().position();
        to.y = 0.0f;
        glm::vec3 nose = arrow().transform().forward();
        nose.y = 0.0f;
        return glm::dot(glm::normalize(nose), glm::normalize(to));
    }
    std::string target() { return CheckPointController::instance->targetCheckPoint->transform().parent()->gameObject().name(); }
};

TEST_F(MissedGateTest, RidingPastTheNextGateSaysSoAtOnceUntilTheRiderGoesBack) {
    race();
    const struct {
        glm::vec3 at; // where the rider is put, one after another
        bool missed;
        const char* target; // the gate to reach next
        const char* why;
    } ride[] = {
        {{6, 0, 18}, false, "CheckPoint1", "coming up beside the gate"},
        {{6, 0, 22}, true, "CheckPoint1", "past its line beside the right post"},
        {{6, 0, 32}, true, "CheckPoint1", "riding on"},
        {{6, 0, 19}, false, "CheckPoint1", "back on the near side"},
        {{40, 0, 19}, false, "CheckPoint1", ""},
        {{40, 0, 21}, false, "CheckPoint1", "past its line far off to the side: another part of the course"},
        {{0, 0, 14}, false, "CheckPoint1", ""},
        {{0, 0, 20}, false, "CheckPoint2", "through the gate"},
        {{-7, 0, 38}, false, "CheckPoint2", ""},
        {{-7, 0, 42}, true, "CheckPoint2", "past the next one beside its left post"},
    };
    for (const auto& r : ride) {
        SCOPED_TRACE(r.why);
        teleport(r.at);
        EXPECT_EQ(MissedGate::instance->missed(), r.missed);
        EXPECT_EQ(messageShown(), r.missed);
        EXPECT_EQ(target(), r.target);
        if (r.missed) {
            EXPECT_TRUE(arrowShown());
            EXPECT_GT(arrowTowards(CheckPointController::instance->targetCheckPoint->transform().position()), 0.99f) << "turned back to the gate";
        }
    }
}

// A race lost with a gate still missed: the results panel shows without the message over it.
TEST_F(MissedGateTest, TheMessageGoesWhenTheRaceIsOver) {
    race();
    teleport({6, 0, 18});
    teleport({6, 0, 22});
    ASSERT_TRUE(messageShown());
    HudMenuManager::instance->GameOver();
    steps(2);
    EXPECT_FALSE(messageShown());
}

// Close beside a post the gate is nearer than the arrow's hiding distance: a miss shows it all the same.
TEST_F(MissedGateTest, TheArrowShowsForAMissedGateEvenCloseToIt) {
    race();
    teleport({4.8f, 0, 19.5f});
    teleport({4.8f, 0, 20.3f});
    ASSERT_TRUE(MissedGate::instance->missed());
    ASSERT_LT(glm::distance(arrow().transform().position(), glm::vec3(0, 0, 20)), arrow().DistanceToHide);
    EXPECT_TRUE(arrowShown());
    EXPECT_GT(arrowTowards({0, 0, 20}), 0.99f);
}

// In the chase view the guide arrow stands over the rider: in the middle, above the rider's head
// and below the missed-gate message, which sits under the banner strip.
TEST_F(MissedGateTest, InTheChaseViewTheArrowStandsOverTheRiderBelowTheMessage) {
    race();
    steps(50); // the chase camera settled behind the rider
    const Camera* view = Camera::main();
    ASSERT_NE(view, nullptr);
    const glm::vec2 screen = Canvas::screenSize();
    const glm::mat4 toClip = view->projectionMatrix(screen.x / screen.y) * view->viewMatrix();
    const auto fromTop = [&](glm::vec3 p) { // share of the screen's height down from its top edge
        const glm::vec4 clip = toClip * glm::vec4(p, 1.0f);
        return 0.5f - 0.5f * clip.y / clip.w;
    };
    const auto across = [&](glm::vec3 p) {
        const glm::vec4 clip = toClip * glm::vec4(p, 1.0f);
        return 0.5f + 0.5f * clip.x / clip.w;
    };
    const Transform* message = GameObject::find("RaceCanvas/MissedGateWatch")->transform().find("MissedGate");
    ASSERT_NE(message, nullptr);
    const float messageFoot = 1.0f - message->gameObject().getComponent<RectTransform>()->screenRect().min.y / screen.y;

    const glm::vec3 middle = arrow().transform().position();
    const glm::vec3 halfHeight{0.0f, 0.2f, 0.0f}; // m: the arrow's head is 0.4 m across
    const glm::vec3 head = at() + glm::vec3(0.0f, 1.5f, 0.0f); // m over the bicycle's foot: the rider's head
    EXPECT_NEAR(across(middle), 0.5f, 0.03f);
    EXPECT_GT(fromTop(middle + halfHeight), messageFoot) << "below the message and the banner strip";
    EXPECT_LT(fromTop(middle - halfHeight), fromTop(head)) << "over the rider's head";
}

} // namespace
} // namespace vd
