#pragma once
// An engine with the data folder in a fresh temporary folder, and the two stores built the way a
// scene author places them: holder objects first, the store's object switched on last.
#include "SaveFileFixtures.h"

#include "platform/os/DataFolder.h"
#include "profile/PlayerData.h"
#include "profile/PlayerDataController.h"
#include "profile/PromoData.h"
#include "profile/PromoDataController.h"
#include "profile/SaveFile.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"

#include <optional>
#include <string>
#include <vector>

namespace vd::test {

class StoreTest : public EngineTest {
protected:
    StoreTest() { DataFolder::set(dir.path().string()); }
    ~StoreTest() override { DataFolder::set(""); }
    // Which saves failed is known to the whole process: a test that ends with one failing would
    // change what the next test sees, so each ends with its files saved.
    void TearDown() override {
        const std::optional<std::string> unsaved = SaveFile::unsaved();
        EXPECT_FALSE(unsaved) << "left unsaved: " << unsaved.value_or("");
    }

    std::string profilePath() const { return dir.file("GameState.Gd"); }
    std::string promoPath() const { return dir.file("Promodata.Gd"); }

    // A profile store whose holder has the test values (the generator's fresh profile).
    PlayerDataController& startProfileStore(int totalLevels = TestHolder::kTotalLevels) {
        GameObject& store = object("PlayerDataController");
        // Switched off before anything is attached, so the controller added below does not go
        // active until its defaults are linked.
        store.setActive(false);
        GameObject& defaults = object("Defaults", &store.transform());
        auto& holder = defaults.addComponent<PlayerData>();
        holder.PlayerGold = TestHolder::kGold;
        holder.PlayerCash = TestHolder::kCash;
        holder.TotalLevels = totalLevels;
        for (int i = 0; i < TestHolder::kCars; ++i) {
            auto& car = object("Car", &defaults.transform()).addComponent<DataContainerCar>();
            // The cast assigns only the PlayerCar part of the component and leaves the rest of the
            // object as addComponent made it.
            static_cast<PlayerCar&>(car) = TestHolder::car(i);
            holder.CarsList.emplace_back(&car);
        }
        for (int i = 0; i < TestHolder::kEnvironments; ++i) {
            auto& environment = object("Environment", &defaults.transform()).addComponent<PlayerEnvironmentDefaultData>();
            static_cast<PlayerEnvironment&>(environment) = TestHolder::environment(i);
            holder.envioronmentList.emplace_back(&environment);
        }
        auto& controller = store.addComponent<PlayerDataController>();
        controller.defaultPlayerDataObject = &defaults;
        store.setActive(true);
        return controller;
    }

    // The generator's three promotions, unless other links are given.
    PromoDataController& startPromoStore(std::vector<std::string> links = {}) {
        // An empty list stands for the default three, so this method cannot start a store without
        // promotions.
        if (links.empty())
            for (const char* game : {"hillclimb", "dirtbike", "skatepark"})
                links.push_back(std::string("https://play.google.com/store/apps/details?id=com.vardune.") + game);
        GameObject& store = object("PromoDataController");
        store.setActive(false);
        GameObject& defaults = object("Defaults", &store.transform());
        auto& holder = defaults.addComponent<PromoData>();
        for (std::size_t i = 0; i < links.size(); ++i) {
            auto& promo = object("Promo", &defaults.transform()).addComponent<PromoDataScript>();
            // Ids count from 1: links[0] becomes promotion 1.
            promo.Id = static_cast<std::int32_t>(i + 1);
            promo.gameLink = links[i];
            holder.PromoListList.emplace_back(&promo);
        }
        auto& controller = store.addComponent<PromoDataController>();
        controller.defaultPlayerDataObject = &defaults;
        store.setActive(true);
        return controller;
    }

    // As a member it is built before the constructor's body asks for its path, and destroyed after
    // the destructor's body has set DataFolder again.
    TempDir dir;
};

} // namespace vd::test
