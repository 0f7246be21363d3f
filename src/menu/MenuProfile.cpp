/*
 * Gives the menu code null-tolerant access to the profile, its numbered lists and the scene
 * objects. The pointers returned lead into the live record, so writing through them changes the
 * profile at once, but it is stored only by saveProfile.
 */
#include "menu/MenuProfile.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"
#include "profile/PlayerDataController.h"

namespace vd::menu {
namespace {

// Numbers start at 1, so 3 reads index 2. Values below 1 are refused before the cast, which would
// turn a negative into a huge index. The pointer is good only while the list keeps its elements in
// place.
template <typename T> T* entry(std::optional<ProfileList<T>>& list, int number) {
    if (!list || number < 1 || static_cast<std::size_t>(number) > list->size()) return nullptr;
    return &(*list)[static_cast<std::size_t>(number - 1)];
}

} // namespace

PlayerDataSerializeable* profile() {
    return PlayerDataController::Instance ? &PlayerDataController::Instance->playerData : nullptr;
}

void saveProfile() {
    if (PlayerDataController::Instance) PlayerDataController::Instance->Save();
}

PlayerCar* vehicle(PlayerDataSerializeable& p, int number) { return entry(p.CarsList, number); }
PlayerCar* selectedVehicle(PlayerDataSerializeable& p) { return vehicle(p, p.CurrentSelectedVehicle); }
PlayerEnvironment* environment(PlayerDataSerializeable& p, int number) { return entry(p.envioronmentList, number); }

ModeProgress progressOf(PlayerDataSerializeable& p, GAME_MODES mode) {
    switch (mode) {
    case GAME_MODES::LEVEL: return {&p.currentSelectLevel, &p.LastUnlockedLevel};
    case GAME_MODES::CAMPAIGN: return {&p.currentSelectLevelCampaign, &p.LastUnlockedLevelCampaign};
    case GAME_MODES::CARTOON: return {&p.currentSelectLevelCartoon, &p.LastUnlockedLevelCartoon};
    case GAME_MODES::FREE: break;
    }
    // FREE yields two null pointers, so test the result before following either.
    return {};
}

void setShown(const ObjectRef<GameObject>& object, bool shown) {
    if (object) object->setActive(shown);
}

void setNumber(const ObjectRef<Text>& label, std::int64_t value) {
    if (label) label->text = std::to_string(value);
}

} // namespace vd::menu
