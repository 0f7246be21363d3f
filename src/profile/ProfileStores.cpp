#include "profile/ProfileStores.h"

#include "ads/AdsStartup.h"
#include "platform/core/BuildSettings.h"
#include "platform/core/GameObject.h"
#include "platform/core/Report.h"
#include "platform/core/Scene.h"
#include "profile/PlayerData.h"
#include "profile/PlayerDataController.h"
#include "profile/PromoData.h"
#include "profile/PromoDataController.h"
#include "profile/SaveFileTools.h"

#include <nlohmann/json.hpp>
#include <string>

namespace vd {
namespace {

// The shipped bicycles: the first free, the rest bought with gold and ever better. The ratings are
// on the garage's scales (speed full at 220, acceleration at 50, control and stamina at 100): five
// upgrades (x1.61) bring the best bicycle to about full bars.
const PlayerCar kBicycles[] = {
    // ID, unlock gold, upgrade cash, level, speed, acceleration, control, N2O, locked, fully upgraded
    {1, 0, 300, 0, 90.0f, 20.0f, 40.0f, 35.0f, false, false},
    {2, 1500, 450, 0, 100.0f, 23.0f, 45.0f, 40.0f, true, false},
    {3, 4000, 650, 0, 110.0f, 25.0f, 50.0f, 45.0f, true, false},
    {4, 8000, 900, 0, 120.0f, 28.0f, 55.0f, 52.0f, true, false},
    {5, 15000, 1200, 0, 135.0f, 31.0f, 62.0f, 60.0f, true, false},
};

const PlayerEnvironment kEnvironments[] = {
    {1, 0, false},
    {2, 2500, true},
    {3, 5000, true},
    {4, 8000, true},
};

constexpr int kStoryLevels = 30; // levels the game ships per mode

GameObject& inactiveObject(Scene& scene, const std::string& name, Transform* parent = nullptr) {
    GameObject& object = scene.createObject(name, parent);
    object.setActive(false); // set up first; the components wake when it is switched on
    return object;
}

void addPlayerDataController(Scene& scene) {
    GameObject& store = inactiveObject(scene, "PlayerDataController");
    GameObject& defaults = scene.createObject("DefaultPlayerData", &store.transform());
    auto& holder = defaults.addComponent<PlayerData>();
    holder.PlayerGold = 500;
    holder.PlayerCash = 1500;
    holder.TotalLevels = kStoryLevels;
    for (const PlayerCar& bicycle : kBicycles) {
        auto& car = scene.createObject("Bicycle" + std::to_string(bicycle.ID), &defaults.transform()).addComponent<DataContainerCar>();
        static_cast<PlayerCar&>(car) = bicycle;
        holder.CarsList.emplace_back(&car);
    }
    for (const PlayerEnvironment& env : kEnvironments) {
        auto& environment = scene.createObject("Environment" + std::to_string(env.ID), &defaults.transform())
                                .addComponent<PlayerEnvironmentDefaultData>();
        static_cast<PlayerEnvironment&>(environment) = env;
        holder.envioronmentList.emplace_back(&environment);
    }
    store.addComponent<PlayerDataController>().defaultPlayerDataObject = &defaults;
    store.setActive(true);
}

void addPromoDataController(Scene& scene) {
    GameObject& store = inactiveObject(scene, "PromoDataController");
    GameObject& defaults = scene.createObject("DefaultPromoData", &store.transform());
    auto& holder = defaults.addComponent<PromoData>();
    const auto& pages = BuildSettings::get().promotedGames;
    for (std::size_t i = 0; i < pages.size(); ++i) {
        auto& promo = scene.createObject("Promo" + std::to_string(i + 1), &defaults.transform()).addComponent<PromoDataScript>();
        promo.Id = static_cast<std::int32_t>(i + 1);
        promo.gameLink = pages[i];
        holder.PromoListList.emplace_back(&promo);
    }
    store.addComponent<PromoDataController>().defaultPlayerDataObject = &defaults;
    store.setActive(true);
}

} // namespace

void addProfileStores(Scene& scene) {
    if (!PlayerDataController::Instance) addPlayerDataController(scene);
    if (!PromoDataController::Instance) addPromoDataController(scene);
    addAdsAndAnalytics(scene);
    Report::addSection("profile", [](nlohmann::json& out) {
        const PlayerDataController* store = PlayerDataController::Instance.get();
        if (!store) {
            out = nullptr;
            return;
        }
        out = profileToJson(store->playerData);
        // After an unreadable file: which it was, why, and where its copy is (null until kept).
        if (const DamagedFile& replaced = store->replacedFile(); replaced.path())
            out["damaged_file"] = {{"path", *replaced.path()},
                                   {"why", replaced.reason()},
                                   {"kept_as", replaced.keptAs() ? nlohmann::json(*replaced.keptAs()) : nlohmann::json(nullptr)}};
    });
}

} // namespace vd
