/*
 * Holds the promotion list in memory and writes it out whole after a change. awake fills it
 * through Load, which falls back to the default holder when there is no file or the file cannot be
 * used. follow and pickUnfollowed then work on that list and need it to be present.
 */
#include "profile/PromoDataController.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/SceneManager.h"
#include "platform/os/Application.h"
#include "platform/os/DataFolder.h"
#include "profile/ProfileCodec.h"
#include "profile/PromoData.h"
#include "profile/SaveFile.h"

#include <stdexcept>

namespace vd {

void PromoDataController::awake() {
    Instance = this;
    Load();
    SceneManager::get().dontDestroyOnLoad(gameObject());
}

std::string PromoDataController::path() const { return DataFolder::path() + fileName; }

void PromoDataController::Load() {
    const std::string file = path();
    std::optional<std::string> bytes;
    try {
        bytes = SaveFile::read(file);
        if (!bytes) return LoadSaveDeafultData();
        Log::info("Path ", DataFolder::path(), fileName);
        playerData = decodePromotions(*bytes);
        // A file can decode and still lack its list. Throwing here sends it down the same path as
        // a damaged one, because follow and pickUnfollowed dereference PromoListList without a
        // check.
        if (const std::string fault = saveFileFault(playerData); !fault.empty()) throw std::runtime_error(fault);
    } catch (const std::exception& error) {
        // The marks cannot be recovered from a damaged file: keep it aside and start from the holder.
        damaged_.set(file, std::move(bytes), error.what());
        // Must come after damaged_ is set, since the Save inside passes damaged_ on to the write.
        LoadSaveDeafultData();
    }
}

void PromoDataController::LoadSaveDeafultData() {
    // A new record starts with an empty list, not an absent one, so the list can be dereferenced
    // even when the holder is missing and nothing is saved.
    playerData = PromoDataSrialized{};
    const PromoData* holder = defaultPlayerDataObject ? defaultPlayerDataObject->getComponent<PromoData>() : nullptr;
    if (!holder) {
        Log::error("PromoDataController: the default object with the PromoData holder is not set");
        return;
    }
    for (const auto& promo : holder->PromoListList)
        if (promo) playerData.PromoListList->push_back(*promo);
    Save();
}

bool PromoDataController::Save() { return SaveFile::write(path(), encodePromotions(playerData), damaged_); }

void PromoDataController::follow(const PromoDataSerializeableScript& promo) {
    // Runs through the whole list without stopping at the first match, so entries that share an Id
    // are all marked.
    for (auto& entry : *playerData.PromoListList)
        if (entry.Id == promo.Id) entry.isPromoClicked = true;
    Save();
    Application::openURL(promo.gameLink.str());
}

std::optional<PromoDataSerializeableScript> PromoDataController::pickUnfollowed() const {
    const auto& list = *playerData.PromoListList;
    const auto n = static_cast<int>(list.size());
    // An empty list makes no draws. With 5 entries and one unfollowed there are 20 draws; if they
    // are even, all miss it about 1% of the time (0.8 to the power 20), and the result is empty.
    for (int draw = 0; draw < 4 * n; ++draw) {
        const auto& promo = list[static_cast<std::size_t>(Random::range(0, n))];
        if (!promo.isPromoClicked) return promo;
    }
    return std::nullopt;
}

} // namespace vd
