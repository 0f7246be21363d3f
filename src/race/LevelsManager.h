#pragma once
// The level director: when the gameplay scene is created it activates the level group that the
// menus chose (or the endless track in free riding) and sets the sky. During the race it keeps
// the lap and finishing-order bookkeeping, the end time, and the assets the track triggers share.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/ObjectRef.h"
#include "platform/render/Material.h"
#include "race/Level.h"

#include <vector>

namespace vd {

class LevelsManager : public Component {
public:
    static inline ObjectRef<LevelsManager> instance;

    // Scene-set.
    std::vector<ObjectRef<Level>> Levels;       // story levels: entry n - 1 is level n
    std::vector<ObjectRef<Level>> RacingLevels; // race levels against two AI riders
    ObjectRef<GameObject> freeModeLevel;        // root of the endless track
    ObjectRef<GameObject> freeModeSpawnPoint;
    MaterialPtr greenCheckPointMaterial;        // the checkpoint to reach next wears it
    int Skyboxlength = 1;                       // random skies come from the first this many
    std::vector<MaterialPtr> skyMats;
    ObjectRef<GameObject> coinAnim;             // coin pick-up effect

    // State, fresh on every scene load.
    int currentLevelsNumbersOfLaps = 2; // a rider has finished when its laps exceed this
    int totalVehicleReachedBeforePlayer = 0;
    int PlayerPosition = 0;
    int PlayerLaps = 0;
    float startTime = 0.0f, endTime = 0.0f; // s of scaled game time
    int Levelskybox = 0;

    void Skyboxes();
    void EndlessSkybox();
    bool ShowStoryCamera();
    void HideStoryCamera();
    void SetStartTime();
    void SetEndTime();

    // Level `CurrentLevelNumber` of `Levels` (the story camera reads it in every mode) and of the
    // list the mode plays (the clock and the stars). A number past either end gives the nearest level, with
    // a log line, so a profile or flag out of range never indexes past a list; none when empty.
    Level* storyLevel() const;
    Level* playedLevel() const;

protected:
    void awake() override;

private:
    Level* levelOf(const std::vector<ObjectRef<Level>>& list, const char* listName) const;
    void setSky(std::size_t index);

    mutable int warnedNumber_ = 0;
};

} // namespace vd
