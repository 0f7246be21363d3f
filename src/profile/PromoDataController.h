#pragma once
// The promotion store: the list of the maker's other games and which ones the player has
// followed, in the small file "Promodata.Gd" beside the profile.
#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"
#include "profile/PromoDataSrialized.h"
#include "profile/SaveFile.h"

#include <optional>
#include <string>

namespace vd {

class GameObject;

class PromoDataController : public Component {
public:
    ObjectRef<GameObject> defaultPlayerDataObject; // carries the PromoData holder
    std::string fileName = "/Promodata.Gd";        // after the data folder

    static inline ObjectRef<PromoDataController> Instance;
    PromoDataSrialized playerData;

    void Load();
    void LoadSaveDeafultData();
    bool Save(); // false (and a log line) when the file could not be written

    // Following a promotion: every entry with its number is marked followed, the file saved and
    // the game's page opened (only http and https addresses are opened).
    void follow(const PromoDataSerializeableScript& promo);
    // Draws entries at random until one not followed yet turns up, giving up after 4 × n draws.
    std::optional<PromoDataSerializeableScript> pickUnfollowed() const;

    std::string path() const;

protected:
    void awake() override;

private:
    DamagedFile damaged_; // the unreadable file this list replaces, until it is kept aside
};

} // namespace vd
