// A kept list of the scene's live components of a type follows every way one comes or goes
// (created, its object put to sleep or woken, disabled, destroyed, its scene unloaded), in the
// order the scene search gives them.
#include "platform/core/LiveComponents.h"
#include "support/EngineFixture.h"

namespace vd::test {
namespace {

struct Marker : Component {};

class LiveComponentsTest : public EngineTest {
protected:
    Marker& marker(const std::string& name, Transform* parent = nullptr) { return object(name, parent).addComponent<Marker>(); }
    std::vector<Marker*> kept() { return markers.get(); }

    LiveComponents<Marker> markers;
};

TEST_F(LiveComponentsTest, FollowsEachWayAComponentComesOrGoesInTheSearchsOrder) {
    EXPECT_TRUE(kept().empty());
    GameObject& parent = object("Parent");
    Marker& a = marker("A");
    Marker& b = marker("B", &parent.transform());
    EXPECT_EQ(kept(), (std::vector<Marker*>{&a, &b}));

    parent.setActive(false);
    EXPECT_EQ(kept(), (std::vector<Marker*>{&a})) << "asleep under its parent";
    parent.setActive(true);
    a.setEnabled(false);
    EXPECT_EQ(kept(), (std::vector<Marker*>{&b}));
    a.setEnabled(true);
    EXPECT_EQ(kept(), GameObject::findObjectsOfType<Marker>());

    destroy(&a.gameObject());
    frames(1);
    EXPECT_EQ(kept(), (std::vector<Marker*>{&b}));
    destroy(&b);
    EXPECT_TRUE(kept().empty()) << "gone as soon as it is to be destroyed";

    marker("C");
    engine.scenes().loadSceneNow("Other");
    EXPECT_TRUE(kept().empty()) << "nothing of an unloaded scene";
}

} // namespace
} // namespace vd::test
