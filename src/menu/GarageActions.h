#pragma once
// What the two garages share: their showroom objects by vehicle number, buying the selected
// bicycle, and the coin video.
#include "platform/core/ObjectRef.h"

#include <functional>
#include <vector>

namespace vd {

class GameObject;
class MainMenuManager;
struct PlayerDataSerializeable;

namespace menu {

// The object of vehicle n (entry n - 1), or nullptr for a number the list does not hold.
GameObject* showroomObject(const std::vector<ObjectRef<GameObject>>& cars, int vehicle);

// The vehicle number `step` (+1 or -1) from `number`, wrapping from the last to the first and back.
int stepVehicle(int number, int step, int first, int last);

// Pays the bicycle's gold price and unlocks it (the buy popup checked the balance), saves,
// refreshes the balances and the garage (`refresh`) and reports the purchase.
void unlockVehicle(PlayerDataSerializeable* profile, int vehicle, MainMenuManager* navigator, const std::function<void()>& refresh);

// Asks for a rewarded video that pays coins, and reports where it was asked for.
void showGarageCoinVideo();

} // namespace menu
} // namespace vd
