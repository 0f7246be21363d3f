#pragma once
// What the menu's components share about the profile: the live record, its vehicles and
// environments by number (nothing for a number the lists do not hold), each level mode's progress
// fields, and small scene helpers.
#include "platform/core/ObjectRef.h"
#include "profile/MConstants.h"
#include "profile/PlayerDataSerializeable.h"

#include <cstdint>
#include <string>

namespace vd {

class GameObject;
class Text;

namespace menu {

// The live profile, or nullptr before the profile store exists.
PlayerDataSerializeable* profile();
void saveProfile();

PlayerCar* vehicle(PlayerDataSerializeable& profile, int number);
PlayerCar* selectedVehicle(PlayerDataSerializeable& profile);
PlayerEnvironment* environment(PlayerDataSerializeable& profile, int number);

// A level mode's selected and last unlocked level; both null for FREE.
struct ModeProgress {
    std::int32_t* selected = nullptr;
    std::int32_t* lastUnlocked = nullptr;
    explicit operator bool() const { return selected && lastUnlocked; }
};
ModeProgress progressOf(PlayerDataSerializeable& profile, GAME_MODES mode);

// Shows or hides the object, if there is one.
void setShown(const ObjectRef<GameObject>& object, bool shown);
// Writes `value` in decimal into the label, if there is one.
void setNumber(const ObjectRef<Text>& label, std::int64_t value);

} // namespace menu
} // namespace vd
