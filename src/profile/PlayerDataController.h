#pragma once
// The profile store: the one owner of the player's profile. It reads the profile file when it is
// created, builds a fresh profile when there is none (or a generous one after a damaged file),
// and rewrites the whole file whenever anyone asks. Everything else reaches the profile as
// PlayerDataController::Instance->playerData, changes it in place and calls Save().
#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"
#include "profile/PlayerDataSerializeable.h"
#include "profile/SaveFile.h"

#include <optional>
#include <string>

namespace vd {

class GameObject;
class PlayerData;

class PlayerDataController : public Component {
public:
    ObjectRef<GameObject> defaultPlayerDataObject; // carries the PlayerData holder
    std::string fileName = "/GameState.Gd";        // after the data folder

    static inline ObjectRef<PlayerDataController> Instance;
    PlayerDataSerializeable playerData; // after creation it always has its three lists

    void Load();
    void LoadSaveDeafultData();
    void HandleIncreamentData();
    void LoadSaveCorruptedData();
    // Writes the whole profile. A failed write is logged and leaves the previous file; the record
    // keeps its changes for the next save. Returns whether the file was written.
    bool Save();

    std::string path() const;
    // The unreadable file this profile replaced; its path is empty after a start that read the
    // file or found none.
    const DamagedFile& replacedFile() const { return damaged_; }
    // What to tell the player about a replaced file: once, then nothing.
    std::optional<std::string> takeReplacedFileNotice();

protected:
    void awake() override;

private:
    const PlayerData* findHolder() const;
    const PlayerData& holder() const; // throws when it is missing
    void replaceDamaged(std::optional<std::string> bytes, const std::string& reason);
    void rebuildAfterDamage();
    void useStandIn(const std::string& why);
    PlayerDataSerializeable profileFromHolder(const PlayerData& holder) const;

    DamagedFile damaged_; // the unreadable file this profile replaces
    bool standIn_ = false;
    bool replacedFileTold_ = false;
};

} // namespace vd
