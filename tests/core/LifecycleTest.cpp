/*
 * Pins down the order and timing of component hooks, object destruction, scene changes and
 * lookups. Recorders append each hook they get to one shared log; a test builds objects, clears
 * the log, runs frames and compares what was added. Frames of zero length are used where the fixed
 * step would only add noise. Destruction and scene switches take effect at the end of a frame, so
 * those tests check the state both before and after running one.
 */
#include "platform/core/Log.h"
#include "platform/core/ObjectRef.h"
#include "platform/core/Time.h"
#include "support/EngineFixture.h"

#include <functional>
#include <string>
#include <vector>

namespace vd {
namespace {

// Records every hook it receives, tagged with its own name.
class Recorder : public Component {
public:
    // Keeps a reference to the log and not a copy, so the log must outlive the recorder, including
    // its onDestroy.
    explicit Recorder(std::vector<std::string>& log, std::string name = "c") : log_(log), name_(std::move(name)) {}

protected:
    void awake() override { note("awake"); }
    void onEnable() override { note("enable"); }
    void start() override { note("start"); }
    void fixedUpdate() override { note("fixed"); }
    void update() override { note("update"); }
    void lateUpdate() override { note("late"); }
    void onDisable() override { note("disable"); }
    void onDestroy() override { note("destroy"); }

private:
    void note(const char* hook) { log_.push_back(name_ + ":" + hook); }
    std::vector<std::string>& log_;
    std::string name_;
};

// Runs a given action in its update.
class Switcher : public Component {
public:
    // Set by the test after creation; while it is empty, update does nothing.
    std::function<void()> onUpdate;

protected:
    void update() override {
        if (onUpdate) onUpdate();
    }
};

class LifecycleTest : public test::EngineTest {
protected:
    // The recorders write to the log while the engine tears the scenes down.
    ~LifecycleTest() override { engine.scenes().unloadAll(); }
    // Members of this class are destroyed before the base class is, which is why the destructor
    // above has to empty the scenes first. Otherwise the last hooks would write to a dead vector.
    std::vector<std::string> log;
};

TEST_F(LifecycleTest, HooksRunInLoopOrder) {
    object("a").addComponent<Recorder>(log);
    // No frame has run yet: awake and enable happen inside addComponent, while start waits for the
    // next frame.
    EXPECT_EQ(log, (std::vector<std::string>{"c:awake", "c:enable"}));
    log.clear();
    frames(1, 0.02f); // exactly one fixed step
    EXPECT_EQ(log, (std::vector<std::string>{"c:start", "c:fixed", "c:update", "c:late"}));
}

// The frame hooks follow the objects as they are now: persistent objects first, then the scene's in
// the order they were made, each object's components in the order they were added.
TEST_F(LifecycleTest, FrameHooksFollowObjectsAndComponentsAsTheyComeAndGo) {
    GameObject& a = object("a");
    a.addComponent<Recorder>(log, "a1");
    auto& b = object("b").addComponent<Recorder>(log, "b");
    // Lets the loop run with the old set of components first, so the changes below have to be
    // picked up and not just found at the first walk.
    frames(3);

    a.addComponent<Recorder>(log, "a2");
    object("c").addComponent<Recorder>(log, "c");
    // This removes only the component; the object named b stays.
    destroy(&b);
    GameObject& d = object("d");
    d.addComponent<Recorder>(log, "d");
    engine.scenes().dontDestroyOnLoad(d);
    // Adding components has already logged their awake and enable lines.
    log.clear();
    frames(1);
    std::vector<std::string> updates;
    for (const std::string& line : log)
        if (line.ends_with(":update")) updates.push_back(line);
    // d was made last but comes first because it is persistent. a2 was added after b, yet follows
    // a1 because components are walked object by object.
    EXPECT_EQ(updates, (std::vector<std::string>{"d:update", "a1:update", "a2:update", "c:update"}));
}

// The loop passes over sleeping components quickly; one that an earlier hook of the same walk
// wakes is still called in that walk, and one it puts to sleep is not.
TEST_F(LifecycleTest, ComponentsWokenOrPutToSleepByAnEarlierHookAreSeenInTheSameWalk) {
    // Made first so that its update runs before those of the other two, which is what makes it the
    // earlier hook.
    auto& switcher = object("switch").addComponent<Switcher>();
    GameObject& sleeper = object("sleeper");
    sleeper.addComponent<Recorder>(log, "sleeper");
    auto& napper = object("napper").addComponent<Recorder>(log, "napper");
    frames(1);
    sleeper.setActive(false);
    // Gives the loop a frame in which the sleeper is already inactive, so waking it has to undo
    // whatever was skipped.
    frames(1);

    switcher.onUpdate = [&] {
        sleeper.setActive(true);
        napper.setEnabled(false);
    };
    log.clear();
    frames(1, 0.0f);
    std::vector<std::string> updates;
    for (const std::string& line : log)
        if (line.ends_with(":update")) updates.push_back(line);
    // The sleeper started in the first frame and is called again in the walk that woke it. The
    // napper comes later in the same walk and is left out.
    EXPECT_EQ(updates, (std::vector<std::string>{"sleeper:update"}));
}

TEST_F(LifecycleTest, DeactivatingAParentDisablesChildrenAndStartRunsOnce) {
    GameObject& parent = object("parent");
    GameObject& child = object("child", &parent.transform());
    child.addComponent<Recorder>(log, "child");
    frames(1);
    log.clear();

    parent.setActive(false);
    EXPECT_FALSE(child.activeInHierarchy());
    // The child's own flag is untouched by its parent, so it comes back by itself when the parent
    // does.
    EXPECT_TRUE(child.activeSelf());
    EXPECT_EQ(log, (std::vector<std::string>{"child:disable"}));
    frames(1);
    EXPECT_EQ(log.size(), 1u) << "an inactive child gets no frame hooks";

    log.clear();
    parent.setActive(true);
    frames(1, 0.0f);
    // There is an enable but no second start, and no fixed step because the frame has zero length.
    EXPECT_EQ(log, (std::vector<std::string>{"child:enable", "child:update", "child:late"}));
}

TEST_F(LifecycleTest, ObjectCreatedInactiveWakesOnFirstActivation) {
    GameObject& o = object("o");
    o.setActive(false);
    Recorder& r = o.addComponent<Recorder>(log);
    EXPECT_TRUE(log.empty());
    // Disabled before the object first becomes active, so that awake and enable can be seen apart:
    // awake needs only an active object, enable needs an enabled component as well.
    r.setEnabled(false);
    o.setActive(true);
    EXPECT_EQ(log, (std::vector<std::string>{"c:awake"}));
    r.setEnabled(true);
    frames(1, 0.0f);
    // start had not run yet, so it comes in the first frame after the component is enabled.
    EXPECT_EQ(log, (std::vector<std::string>{"c:awake", "c:enable", "c:start", "c:update", "c:late"}));
}

TEST_F(LifecycleTest, DestroyIsDeferredToTheEndOfTheFrameAndWeakRefsEmpty) {
    GameObject& parent = object("parent");
    GameObject& child = object("child", &parent.transform());
    Recorder& r = child.addComponent<Recorder>(log);
    ObjectRef<GameObject> parentRef = &parent;
    ObjectRef<Recorder> componentRef = &r;
    // Gets start out of the way, so that only the hooks of destruction are left to record.
    frames(1, 0.0f);
    log.clear();

    destroy(&parent);
    EXPECT_TRUE(parentRef) << "still there until the frame ends";
    EXPECT_EQ(GameObject::find("child"), nullptr) << "a doomed object is not found any more";
    frames(1, 0.0f);
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(componentRef);
    // Destroying the parent takes the child along. There is no update in the list, so a doomed
    // component gets no frame hooks in its last frame.
    EXPECT_EQ(log, (std::vector<std::string>{"c:disable", "c:destroy"}));
}

TEST_F(LifecycleTest, DelayedDestroyWaitsScaledTime) {
    ObjectRef<GameObject> ref = &object("o");
    destroy(ref.get(), 0.5f);
    // Half a second is 30 frames. After 29 the object must still be there; the two that follow
    // pass the mark with one frame to spare for rounding.
    frames(29);
    EXPECT_TRUE(ref);
    frames(2);
    EXPECT_FALSE(ref);
}

TEST_F(LifecycleTest, PersistentObjectsSurviveLoadsAndSceneObjectsDie) {
    GameObject& keeper = object("keeper");
    engine.scenes().dontDestroyOnLoad(keeper);
    ObjectRef<GameObject> keeperRef = &keeper;
    ObjectRef<GameObject> sceneRef = &object("scenery");

    engine.scenes().loadScene("Other");
    EXPECT_TRUE(sceneRef) << "the switch waits for the end of the frame";
    frames(1);
    EXPECT_EQ(engine.scenes().activeScene()->name(), "Other");
    EXPECT_TRUE(keeperRef);
    EXPECT_FALSE(sceneRef);
    // The kept object can still be found by name from the new scene.
    EXPECT_EQ(GameObject::find("keeper"), keeperRef.get());
}

TEST_F(LifecycleTest, BackgroundLoadReportsProgressThenSwitchesAtFrameEnd) {
    auto load = engine.scenes().loadSceneAsync("Other");
    std::vector<float> progress;
    // The limit of 20 frames ends the loop if the load never finishes, and the assertion after it
    // then fails instead of the test hanging.
    while (!load->isDone && progress.size() < 20) {
        EXPECT_EQ(engine.scenes().activeScene()->name(), "Empty");
        frames(1);
        progress.push_back(load->progress);
    }
    ASSERT_TRUE(load->isDone);
    EXPECT_GT(progress.size(), 2u) << "the load spans several frames";
    EXPECT_FLOAT_EQ(progress.back(), 1.0f);
    // Progress has to rise in every frame, so a repeated value fails as well as a falling one.
    for (std::size_t i = 1; i < progress.size(); ++i) EXPECT_GT(progress[i], progress[i - 1]);
    EXPECT_EQ(engine.scenes().activeScene()->name(), "Other");
}

TEST_F(LifecycleTest, UnknownSceneLogsAndKeepsTheCurrentOne) {
    Log::Capture captured;
    engine.scenes().loadScene("Nowhere");
    // Indices just outside the registered ones as well as far off.
    const int count = engine.scenes().sceneCountInBuildSettings();
    for (const int index : {-1, count, 99}) engine.scenes().loadScene(index);
    // A failed background load still returns an object, whose isDone stays false, so code that
    // waits for it alone would wait forever.
    const auto load = engine.scenes().loadSceneAsync("Nowhere");
    // Several frames go by so that a switch queued by mistake would have time to show.
    frames(6);
    EXPECT_EQ(engine.scenes().activeScene()->name(), "Empty");
    EXPECT_FALSE(load->isDone);
    EXPECT_TRUE(captured.contains("Scene 'Nowhere' couldn't be loaded because it is not registered"));
    for (const int index : {-1, count, 99})
        EXPECT_TRUE(captured.contains("build index " + std::to_string(index) + " couldn't be loaded")) << index;
}

TEST_F(LifecycleTest, ReloadByIndexRebuildsTheScene) {
    ObjectRef<GameObject> before = &object("temp");
    engine.scenes().loadScene(engine.scenes().activeScene()->buildIndex());
    frames(1);
    // The new scene has the same name, so the dead reference is what proves it was built afresh.
    EXPECT_FALSE(before);
    EXPECT_EQ(engine.scenes().activeScene()->name(), "Empty");
}

// The class-wide instance pattern: the last one created wins; a dead one reads as absent.
class Manager : public Component {
public:
    // Static, so it outlives every scene; being a weak reference, it reads as empty once its
    // target is gone instead of dangling.
    static inline ObjectRef<Manager> instance;

protected:
    // Overwrites without looking at the old value, which is why the last one created wins.
    void awake() override { instance = this; }
};

TEST_F(LifecycleTest, LastCreatedInstanceWinsAndReadsEmptyAfterItsSceneDies) {
    object("first").addComponent<Manager>();
    Manager& second = object("second").addComponent<Manager>();
    EXPECT_EQ(Manager::instance.get(), &second);
    engine.scenes().loadScene("Other");
    frames(1);
    EXPECT_FALSE(Manager::instance);
}

TEST_F(LifecycleTest, FindsByNamePathTagAndType) {
    GameObject& canvas = object("Canvas");
    GameObject& menu = object("MainMenu", &canvas.transform());
    GameObject& play = object("Play", &menu.transform());
    play.setTag("Player");
    play.addComponent<Recorder>(log);
    EXPECT_EQ(GameObject::find("Play"), &play);
    EXPECT_EQ(GameObject::find("Canvas/MainMenu/Play"), &play);
    EXPECT_EQ(GameObject::find("MainMenu/Play"), nullptr) << "a path starts at a root";
    EXPECT_EQ(GameObject::findWithTag("Player"), &play);
    EXPECT_NE(GameObject::findObjectOfType<Recorder>(), nullptr);
    // Switching off the middle object hides everything below it from the plain lookups. Passing
    // true makes a lookup include inactive objects.
    menu.setActive(false);
    EXPECT_EQ(GameObject::find("Play"), nullptr);
    EXPECT_EQ(GameObject::findObjectOfType<Recorder>(), nullptr);
    EXPECT_NE(GameObject::findObjectOfType<Recorder>(true), nullptr);
    // Play is two levels below Canvas, so the search has to go deeper than direct children.
    EXPECT_EQ(canvas.getComponentInChildren<Recorder>(true), play.getComponent<Recorder>());
}

} // namespace
} // namespace vd
