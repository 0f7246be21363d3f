#pragma once
// The player's profile record and its per-vehicle and per-environment records. The order of the
// fields in `describe` is the order of the members in the profile file.
#include "profile/ProfileList.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace vd {

struct PlayerCar {
    static constexpr std::string_view kClassName = "PlayerCar";

    std::int32_t ID = 0;          // vehicle number: position in CarsList + 1
    std::int32_t UnlockPrice = 0; // gold
    std::int32_t UpgradePrice = 0; // cash for the next upgrade
    std::int32_t UpgradeLevel = 0;
    float Speed = 0.0f; // garage bars
    float Acceleration = 0.0f;
    float Control = 0.0f;
    float N2O = 0.0f;
    bool isLocked = false;
    bool isFullyUpgraded = false;

    template <typename Visitor, typename Self> static void describe(Visitor& v, Self& car) {
        v.field("ID", car.ID);
        v.field("UnlockPrice", car.UnlockPrice);
        v.field("UpgradePrice", car.UpgradePrice);
        v.field("UpgradeLevel", car.UpgradeLevel);
        v.field("Speed", car.Speed);
        v.field("Acceleration", car.Acceleration);
        v.field("Control", car.Control);
        v.field("N2O", car.N2O);
        v.field("isLocked", car.isLocked);
        v.field("isFullyUpgraded", car.isFullyUpgraded);
    }
    bool operator==(const PlayerCar&) const = default;
};

struct PlayerEnvironment {
    static constexpr std::string_view kClassName = "PlayerEnvironment";

    std::int32_t ID = 0;          // environment number
    std::int32_t UnlockPrice = 0; // gold
    bool isLocked = false;

    template <typename Visitor, typename Self> static void describe(Visitor& v, Self& environment) {
        v.field("ID", environment.ID);
        v.field("UnlockPrice", environment.UnlockPrice);
        v.field("isLocked", environment.isLocked);
    }
    bool operator==(const PlayerEnvironment&) const = default;
};

// The values below are the record's constructor values; a record read from a file has only what
// the file holds (a missing member reads as zero, false or no list).
struct PlayerDataSerializeable {
    static constexpr std::string_view kClassName = "PlayerDataSerializeable";

    std::int32_t PlayerGold = 10000;
    std::int32_t PlayerCash = 100000;
    std::int32_t Rank = 1;
    std::int32_t xpoints = 0;
    std::int32_t levelSkybox = 0;
    std::optional<ProfileList<PlayerCar>> CarsList;  // vehicle n is entry n - 1
    std::optional<ProfileList<std::int32_t>> StarsList; // stars of level n at entry n - 1, all modes
    float SensivityValue = 1.0f;
    std::optional<ProfileList<PlayerEnvironment>> envioronmentList; // environment n is entry n - 1
    std::int32_t CurrentSelectedVehicle = 1;
    std::int32_t CurrentMode = 1;
    std::int32_t CurrentEnvironment = 1;
    std::int32_t SelectedControl = 0; // 0 buttons, 1 tilt, 2 steering wheel
    bool isSoundOn = true;
    bool isPromoClicked = false;
    std::int32_t currentSelectLevel = 1;
    std::int32_t currentSelectLevelCampaign = 1;
    std::int32_t currentSelectLevelCartoon = 1;
    bool isRateUSDone = false;
    bool isNotFirstTime = false;
    std::int32_t LastUnlockedLevel = 1;
    std::int32_t LastUnlockedLevelCampaign = 1;
    std::int32_t LastUnlockedLevelCartoon = 1;
    float BestTime = 500000.0f;
    bool isHighQuality = false; // quality level 5 when true, else 0

    template <typename Visitor, typename Self> static void describe(Visitor& v, Self& p) {
        v.field("PlayerGold", p.PlayerGold);
        v.field("PlayerCash", p.PlayerCash);
        v.field("Rank", p.Rank);
        v.field("xpoints", p.xpoints);
        v.field("levelSkybox", p.levelSkybox);
        v.field("CarsList", p.CarsList);
        v.field("StarsList", p.StarsList);
        v.field("SensivityValue", p.SensivityValue);
        v.field("envioronmentList", p.envioronmentList);
        v.field("CurrentSelectedVehicle", p.CurrentSelectedVehicle);
        v.field("CurrentMode", p.CurrentMode);
        v.field("CurrentEnvironment", p.CurrentEnvironment);
        v.field("SelectedControl", p.SelectedControl);
        v.field("isSoundOn", p.isSoundOn);
        v.field("isPromoClicked", p.isPromoClicked);
        v.field("currentSelectLevel", p.currentSelectLevel);
        v.field("currentSelectLevelCampaign", p.currentSelectLevelCampaign);
        v.field("currentSelectLevelCartoon", p.currentSelectLevelCartoon);
        v.field("isRateUSDone", p.isRateUSDone);
        v.field("isNotFirstTime", p.isNotFirstTime);
        v.field("LastUnlockedLevel", p.LastUnlockedLevel);
        v.field("LastUnlockedLevelCampaign", p.LastUnlockedLevelCampaign);
        v.field("LastUnlockedLevelCartoon", p.LastUnlockedLevelCartoon);
        v.field("BestTime", p.BestTime);
        v.field("isHighQuality", p.isHighQuality);
    }
    bool operator==(const PlayerDataSerializeable&) const = default;
};

} // namespace vd
