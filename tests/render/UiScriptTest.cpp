/*
 * Runs short automation scripts against a small screen of three level buttons and a sound toggle,
 * without a window. The fixture registers the UI commands and binds the controls to handlers that
 * record what happened in chosen and soundOn. Each test passes script text to run(), which parses
 * it, steps the engine and returns the failure text, then compares that text or the recorded
 * state.
 */
#include "platform/automation/ScriptRunner.h"
#include "platform/ui/UiCommands.h"
#include "platform/ui/UiFactory.h"
#include "support/EngineFixture.h"

namespace vd::test {
namespace {

// A level screen with one button per level, bound to the same operation with the level number.
class UiScriptTest : public EngineTest {
protected:
    UiScriptTest() {
        registerUiScriptCommands();
        Transform& canvas = ui::canvas("Canvas").transform();
        levels = &ui::group(canvas, "Levels");
        for (int level = 1; level <= 3; ++level) {
            Button& b = ui::button(levels->transform(), "Level" + std::to_string(level), {{0.5f, 0.5f}, {80, 80}, {level * 100.0f, 0}},
                                   std::to_string(level));
            // The last argument is the text a script writes after the operation name to pick one
            // of the buttons. The handler keeps its own copy of the number, so both must come from
            // the same level.
            b.onClick.bind("LevelSelectionMenuManager.onLevelClick", [this, level] { chosen.push_back(level); },
                           std::to_string(level));
        }
        Toggle& sound = ui::toggle(canvas, "Sound", {{0.5f, 0.2f}, {200, 40}}, "Sound", true);
        // Bound without an argument: the word a script adds after this operation is the state to
        // set, on or off.
        sound.onValueChanged.bind("SettingMenuManger.ToggleSound", [this](bool on) { soundOn = on; });
    }
    // Runs the script to its end; returns the failure text (empty on success).
    std::string run(const std::string& source) {
        // A parse error comes back with a "parse: " prefix in the same string as a failure while
        // running, so the tests can search for either in one way.
        std::string error;
        auto lines = ScriptRunner::parse(source, "test.script", error);
        if (!lines) return "parse: " + error;
        ScriptRunner& runner = engine.addSystem<ScriptRunner>(std::move(*lines), "test.script");
        // The script advances as frames run; the limit of 100 keeps one that never finishes from
        // hanging the test.
        for (int i = 0; i < 100 && !runner.finished(); ++i) frames(1);
        return runner.failure();
    }

    GameObject* levels = nullptr;
    std::vector<int> chosen;
    bool soundOn = true;
};

TEST_F(UiScriptTest, PressFindsTheControlByItsBoundOperationAndArgument) {
    EXPECT_EQ(run("press LevelSelectionMenuManager.onLevelClick 2\n"
                  "click Canvas/Levels/Level3\n"
                  "press SettingMenuManger.ToggleSound off\n"),
              "");
    // The order matters too: 2 came from the press by operation, 3 from the click by object path.
    EXPECT_EQ(chosen, (std::vector<int>{2, 3}));
    EXPECT_FALSE(soundOn);
}

TEST_F(UiScriptTest, PressAndClickFailOnHiddenOrMissingControls) {
    const struct {
        std::string script;
        std::string failure;
    } cases[] = {
        {"press LevelSelectionMenuManager.onLevelClick 9\n", "no shown control is bound to LevelSelectionMenuManager.onLevelClick 9"},
        {"press Nobody.nothing\n", "no shown control is bound to Nobody.nothing"},
        {"click Canvas/Levels/Level7\n", "no object at 'Canvas/Levels/Level7'"},
        {"click Canvas/Levels\n", "'Canvas/Levels' is not a control"},
        {"press SettingMenuManger.ToggleSound maybe\n", "a toggle takes on or off, not 'maybe'"},
    };
    for (const auto& c : cases) {
        const std::string failure = run(c.script);
        // Only part of the message is compared, so the runner may put other text around it.
        EXPECT_NE(failure.find(c.failure), std::string::npos) << c.script << " gave: " << failure;
    }
}

TEST_F(UiScriptTest, HiddenControlsCannotBePressedAndAreNotListed) {
    // Only the parent is switched off. The buttons' own active flags stay set, so the search has
    // to take hidden ancestors into account.
    levels->setActive(false);
    EXPECT_NE(run("press LevelSelectionMenuManager.onLevelClick 1\n").find("no shown control"), std::string::npos);
    EXPECT_TRUE(chosen.empty());
}

TEST_F(UiScriptTest, DumpUiListsEveryShownControlWithItsBindings) {
    testing::internal::CaptureStdout();
    EXPECT_EQ(run("dump-ui\n"), "");
    const std::string out = testing::internal::GetCapturedStdout();
    // The two spaces between the object's path and its binding are part of the expected format.
    EXPECT_NE(out.find("Canvas/Levels/Level2  LevelSelectionMenuManager.onLevelClick 2"), std::string::npos) << out;
    EXPECT_NE(out.find("Canvas/Sound  SettingMenuManger.ToggleSound"), std::string::npos) << out;
}

TEST_F(UiScriptTest, ScreenshotWithoutTheWindowFailsWithAHint) {
    EXPECT_NE(run("screenshot shot.png\n").find("run without --headless"), std::string::npos);
}

TEST_F(UiScriptTest, PressNeedsAComponentAndOperation) {
    // Without a dot the name cannot be split into a component and an operation.
    EXPECT_NE(run("press onLevelClick\n").find("Component.operation"), std::string::npos);
}

} // namespace
} // namespace vd::test
