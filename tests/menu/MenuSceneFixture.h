#pragma once
// The game's own scenes in a headless engine, with the profile in a fresh temporary folder:
// openMenu() runs the start-up scene, which opens "UIScene".
#include "menu/MainMenuManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "platform/input/Input.h"
#include "platform/input/InputSystem.h"
#include "platform/os/DataFolder.h"
#include "platform/ui/UiCommands.h"
#include "profile/MConstants.h"
#include "profile/PlayerDataController.h"
#include "render/TouchFeed.h"
#include "scenes/GameScenes.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <string>

namespace vd::test {

class MenuSceneTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f; // s

    MenuSceneTest() {
        DataFolder::set(dir.path().string());
        MConstants::resetToStartValues();
        MainMenuManager::isGoToGrage = MainMenuManager::isGoToLevel = MainMenuManager::isGoToCampaign = false;
        MainMenuManager::isGoToCartoon = MainMenuManager::isModeScreen = MainMenuManager::isRankUp = false;
        Random::seed(12);
        Input::reset();
        engine.addSystem<InputSystem>();
        feed = &engine.addSystem<TouchFeed>();
        registerGameScenes(engine.scenes());
    }
    ~MenuSceneTest() override { DataFolder::set(""); }

    void frames(int count) {
        for (int i = 0; i < count; ++i) engine.runFrame(kFrame);
    }
    void openMenu() {
        openFirstScene(engine.scenes());
        frames(1);
    }
    // Back from a ride: the menu scene opens again, its navigator acting on the jump flags.
    void reopenMenu() {
        engine.scenes().loadScene(kMenuSceneName);
        frames(2);
    }
    // A key pressed for one frame and let go on the next, as a player taps it.
    void tapKey(const std::string& key) {
        feed->key(key, true);
        frames(1);
        feed->key(key, false);
        frames(1);
    }
    void press(const std::string& operation, const std::string& argument = {}) {
        const std::string why = pressBoundControl(operation, argument.empty() ? std::nullopt : std::optional(argument));
        ASSERT_EQ(why, "") << "press " << operation << " " << argument;
    }

    MainMenuManager& nav() { return *MainMenuManager::Instance; }
    PlayerDataSerializeable& profile() { return PlayerDataController::Instance->playerData; }
    std::string profilePath() const { return dir.file("GameState.Gd"); }

    TempDir dir;
    Engine engine;
    TouchFeed* feed = nullptr;
};

} // namespace vd::test
