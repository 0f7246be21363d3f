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

// The shipped bicycles: the first free, the rest bought with gold and ever better.
const PlayerCar kBicycles[] = {
    // ID, unlock gold, upgrade cash, level, speed, acceleration, control, N2O, locked, fully upgraded
    {1, 0, 300, 0, 0.45f, 0.50f, 0.60f, 0.35f, false, false},
    {2, 1500, 450, 0, 0.55f, 0.56f, 0.55f, 0.45f, true, false},
    {3, 4000, 650, 0, 0.64f, 0.62f, 0.52f, 0.55f, true, false},
    {4, 8000, 900, 0, 0.72f, 0.70f, 0.62f, 0.65f, true, false},
    {5, 15000, 1200, 0, 0.85f, 0.80f, 0.70f, 0.78f, true, false},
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
        out = PlayerDataController::Instance ? nlohmann::json(profileToJson(PlayerDataController::Instance->playerData))
                                             : nlohmann::json(nullptr);
    });
}

} // namespace vd
