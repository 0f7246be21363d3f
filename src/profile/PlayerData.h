#pragma once
// The default holder: what a fresh profile starts with, set by the scene author on the profile
// store's default object.
#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"
#include "profile/DataContainerCar.h"
#include "profile/PlayerEnvironmentDefaultData.h"

#include <cstdint>
#include <vector>

namespace vd {

class PlayerData : public Component {
public:
    std::int32_t PlayerGold = 100;
    std::int32_t PlayerCash = 100;
    std::int32_t CurrentPlayerLevel = 1; // authored, not used
    std::int32_t CurrentMode = 1;        // authored, not used
    std::int32_t TotalLevels = 15;       // level numbers StarsList must cover
    std::vector<ObjectRef<DataContainerCar>> CarsList; // in vehicle order
    std::vector<ObjectRef<PlayerEnvironmentDefaultData>> envioronmentList; // in environment order
};

} // namespace vd
