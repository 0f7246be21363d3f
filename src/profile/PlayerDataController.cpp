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
#include <utility>

namespace vd {

void PlayerDataController::awake() {
    Instance = this;
    Load();
    // A scene load would otherwise destroy this object, and with it any profile changes not yet
    // saved.
    SceneManager::get().dontDestroyOnLoad(gameObject());
}

std::string PlayerDataController::path() const { return DataFolder::path() + fileName; }

void PlayerDataController::Load() {
    const std::string file = path();
    std::optional<std::string> bytes;
    try {
        bytes = SaveFile::read(file);
    } catch (const std::exception& error) {
        // No bytes were obtained here, so the damaged-file record gets only the path and the
        // reason.
        return replaceDamaged(std::nullopt, error.what()); // not a regular file, or it cannot be opened
    }
    if (!bytes) {
        // A first save that fails (a full disk, a folder that cannot be written) is no damaged
        // file: the fresh profile stays, and the next save tries again.
        try {
            return LoadSaveDeafultData();
        } catch (const std::exception& error) {
            return useStandIn(std::string("Could not start a fresh profile: ") + error.what());
        }
    }
    try {
        playerData = decodeProfile(*bytes);
        // A stream can decode and still lack a list, as a missing member reads as no list.
        // Throwing sends that case down the same path as undecodable bytes.
        if (const std::string fault = saveFileFault(playerData); !fault.empty()) throw std::runtime_error(fault);
    } catch (const std::exception& error) {
        return replaceDamaged(std::move(bytes), error.what());
    }
    // Tested first because HandleIncreamentData() calls holder(), which would throw out of
    // awake().
    if (!findHolder()) {
        // A fault of the scene, not of the file: the player's progress stays as it is.
        Log::error("PlayerDataController: the default object with the PlayerData holder is not set; ", file,
                   " is used as it is, without migration");
        return;
    }
    HandleIncreamentData();
}

void PlayerDataController::replaceDamaged(std::optional<std::string> bytes, const std::string& reason) {
    // Recorded before rebuilding, since the rebuild saves and Save() hands this record to the
    // write.
    damaged_.set(path(), std::move(bytes), reason);
    rebuildAfterDamage();
}

void PlayerDataController::rebuildAfterDamage() {
    try {
        LoadSaveCorruptedData();
    } catch (const std::exception& again) {
        useStandIn(std::string("Cannot build a profile: ") + again.what());
    }
}

void PlayerDataController::useStandIn(const std::string& why) {
    // No holder to build from: an empty profile keeps the game running until the scene is fixed,
    // and is never saved.
    Log::error(why);
    playerData = PlayerDataSerializeable{};
    playerData.CarsList.emplace();
    playerData.StarsList.emplace();
    playerData.envioronmentList.emplace();
    standIn_ = true;
}

std::optional<std::string> PlayerDataController::takeReplacedFileNotice() {
    // The order matters: the flag is set only once there is a path, so asking early does not use
    // up the notice.
    if (!damaged_.path() || std::exchange(replacedFileTold_, true)) return std::nullopt;
    // Folder and name on lines of their own: a long data folder still fits the screen.
    const std::filesystem::path old(damaged_.keptAs() ? *damaged_.keptAs() : *damaged_.path());
    const std::string where = damaged_.keptAs() ? "The old file is kept in " + old.parent_path().string() + "\nas " + old.filename().string()
                                                : "The old file stays in " + old.parent_path().string() + "\nuntil there is room to keep it aside";
    return "Your profile could not be read, so a new one was started.\n" + where + ".";
}

const PlayerData* PlayerDataController::findHolder() const {
    return defaultPlayerDataObject ? defaultPlayerDataObject->getComponent<PlayerData>() : nullptr;
}

const PlayerData& PlayerDataController::holder() const {
    const PlayerData* found = findHolder();
    if (!found) throw std::runtime_error("the default object with the PlayerData holder is not set");
    return *found;
}

// Fields not set here keep the record's constructor values, such as LastUnlockedLevel 1.
PlayerDataSerializeable PlayerDataController::profileFromHolder(const PlayerData& h) const {
    PlayerDataSerializeable profile;
    profile.PlayerCash = h.PlayerCash;
    profile.PlayerGold = h.PlayerGold;
    profile.StarsList.emplace();
    for (std::int32_t level = 0; level < h.TotalLevels; ++level) profile.StarsList->push_back(0);
    profile.CarsList.emplace();
    for (const auto& car : h.CarsList) {
        // Skipping a missing vehicle would shift the later ones, and vehicle n must be entry n -
        // 1.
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
    Save();
}

void PlayerDataController::LoadSaveCorruptedData() {
    const PlayerData& h = holder();
    PlayerDataSerializeable profile = profileFromHolder(h);
    // With a holder of 500 gold, the player restarts with 15500.
    profile.PlayerGold = h.PlayerGold + 15000;
    profile.LastUnlockedLevel = 10;
    // Assigned only when complete, so a throw while building leaves playerData untouched.
    playerData = std::move(profile);
    Save();
}

void PlayerDataController::HandleIncreamentData() {
    if (!playerData.StarsList) throw std::runtime_error("the profile has no StarsList");
    auto& stars = *playerData.StarsList;
    // A file with 15 entries and a holder of 30 levels gains 15 zeros; a longer list is never cut.
    // The additions reach the file with the next Save().
    const std::int32_t totalLevels = holder().TotalLevels;
    while (static_cast<std::int64_t>(stars.size()) < totalLevels) stars.push_back(0);
    // Level numbers start at 1, but a member missing from the file reads as 0.
    if (playerData.LastUnlockedLevelCampaign == 0) playerData.LastUnlockedLevelCampaign = 1;
    if (playerData.currentSelectLevelCampaign == 0) playerData.currentSelectLevelCampaign = 1;
}

bool PlayerDataController::Save() {
    if (standIn_) return SaveFile::refused(path(), "the profile is a stand-in, built without the PlayerData holder");
    return SaveFile::write(path(), encodeProfile(playerData), damaged_);
}

} // namespace vd
