#pragma once
// The game's own scenes in a headless engine over the desktop ad networks (filling nothing until a
// test says so) and analytics, with the profile in a fresh temporary folder: openMenu() runs the
// start-up scene, which opens "UIScene".
#include "ads/AdRewardRoutes.h"
#include "menu/MainMenuManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "platform/input/Input.h"
#include "platform/input/InputSystem.h"
#include "platform/os/DataFolder.h"
#include "platform/services/AdServices.h"
#include "platform/services/AnalyticsSdk.h"
#include "platform/ui/UiCommands.h"
#include "profile/MConstants.h"
#include "profile/PlayerDataController.h"
#include "render/TouchFeed.h"
#include "scenes/GameScenes.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace vd::test {

class MenuSceneTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f; // s
    static constexpr float kAdLoadSeconds = 0.1f;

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
        AdServiceSettings settings;
        settings.fill = AdFill::Never;
        settings.loadSeconds = kAdLoadSeconds;
        ads = &AdServices::start(engine, settings);
        analytics = &AnalyticsSdk::start(engine);
    }
    ~MenuSceneTest() override {
        AdRewardRoutes::clear();
        DataFolder::set("");
    }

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
    void seconds(double s) { frames(static_cast<int>(s / kFrame + 0.5)); }
    // Every network fills its loads from now on; waits for them.
    void fillAds() {
        ads->setFill(AdNetwork::AdSdk, AdFill::Always);
        ads->setFill(AdNetwork::VideoNetwork, AdFill::Always);
        seconds(2 * kAdLoadSeconds + 0.1);
    }
    // Until the advertisement on screen has ended and its events have arrived.
    void watchToTheEnd() {
        for (int i = 0; i < 2000 && ads->onScreen(); ++i) frames(1);
        frames(2);
    }
    // The analytics events raised so far with this name, by their parameters.
    std::vector<AnalyticsSdk::Parameters> events(const std::string& name) const {
        std::vector<AnalyticsSdk::Parameters> found;
        for (const auto& e : analytics->eventsThisRun())
            if (e.name == name) found.push_back(e.parameters);
        return found;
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
    AdServices* ads = nullptr;
    AnalyticsSdk* analytics = nullptr;
};

} // namespace vd::test
