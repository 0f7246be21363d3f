#include "profile/PlayerDataController.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/os/DataFolder.h"
#include "profile/PlayerData.h"
#include "profile/ProfileCodec.h"
#include "profile/SaveFile.h"

#include <filesystem>
#include <stdexcept>

namespace vd {

void PlayerDataController::awake() {
    Instance = this;
    Load();
    SceneManager::get().dontDestroyOnLoad(gameObject());
}

std::string PlayerDataController::path() const { return DataFolder::path() + fileName; }

void PlayerDataController::Load() {
    const std::string file = path();
    try {
        const std::optional<std::string> bytes = SaveFile::read(file);
        if (!bytes) return LoadSaveDeafultData();
        playerData = decodeProfile(*bytes);
        // Without its vehicles or environments the profile would break the garage and the ride
        // start; it counts as damaged, like one without stars.
        if (!playerData.CarsList) throw std::runtime_error("the profile has no CarsList");
        if (!playerData.envioronmentList) throw std::runtime_error("the profile has no envioronmentList");
        HandleIncreamentData();
    } catch (const std::exception& error) {
        std::error_code ignored;
        if (std::filesystem::exists(file, ignored)) SaveFile::keepDamaged(file, error.what());
        try {
            LoadSaveCorruptedData();
        } catch (const std::exception& again) {
            // No holder to build from: an empty profile keeps the game running until it is fixed.
            Log::error("Cannot build a profile: ", again.what());
            playerData = PlayerDataSerializeable{};
            playerData.CarsList.emplace();
            playerData.StarsList.emplace();
            playerData.envioronmentList.emplace();
        }
    }
}

const PlayerData& PlayerDataController::holder() const {
    const PlayerData* found = defaultPlayerDataObject ? defaultPlayerDataObject->getComponent<PlayerData>() : nullptr;
    if (!found) throw std::runtime_error("the default object with the PlayerData holder is not set");
    return *found;
}

PlayerDataSerializeable PlayerDataController::profileFromHolder(const PlayerData& h) const {
    PlayerDataSerializeable profile;
    profile.PlayerCash = h.PlayerCash;
    profile.PlayerGold = h.PlayerGold;
    profile.StarsList.emplace();
    for (std::int32_t level = 0; level < h.TotalLevels; ++level) profile.StarsList->push_back(0);
    profile.CarsList.emplace();
    for (const auto& car : h.CarsList) {
        if (!car) throw std::runtime_error("a vehicle of the PlayerData holder is missing");
        profile.CarsList->push_back(*car);
    }
    profile.envioronmentList.emplace();
    for (const auto& environment : h.envioronmentList) {
        if (!environment) throw std::runtime_error("an environment of the PlayerData holder is missing");
        profile.envioronmentList->push_back(*environment);
    }
    return profile;
}

void PlayerDataController::LoadSaveDeafultData() {
    playerData = profileFromHolder(holder());
    if (!Save()) throw std::runtime_error("the fresh profile could not be written");
}

void PlayerDataController::LoadSaveCorruptedData() {
    const PlayerData& h = holder();
    PlayerDataSerializeable profile = profileFromHolder(h);
    profile.PlayerGold = h.PlayerGold + 15000;
    profile.LastUnlockedLevel = 10;
    playerData = std::move(profile);
    Save();
}

void PlayerDataController::HandleIncreamentData() {
    if (!playerData.StarsList) throw std::runtime_error("the profile has no StarsList");
    auto& stars = *playerData.StarsList;
    const std::int32_t totalLevels = holder().TotalLevels;
    while (static_cast<std::int64_t>(stars.size()) < totalLevels) stars.push_back(0);
    if (playerData.LastUnlockedLevelCampaign == 0) playerData.LastUnlockedLevelCampaign = 1;
    if (playerData.currentSelectLevelCampaign == 0) playerData.currentSelectLevelCampaign = 1;
}

bool PlayerDataController::Save() { return SaveFile::write(path(), encodeProfile(playerData)); }

} // namespace vd
