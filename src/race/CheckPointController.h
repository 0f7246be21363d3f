#pragma once
// The two places the race asks about: the checkpoint marker the player must reach next and the
// marker a reset puts the player's bicycle back on. Checkpoints and the spawner write them.
#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/ObjectRef.h"

namespace vd {

class CheckPointController : public Component {
public:
    static inline ObjectRef<CheckPointController> instance;

    // Scene-set.
    ObjectRef<AudioSource> pickAudioSource; // played when a checkpoint is passed

    // State.
    ObjectRef<GameObject> targetCheckPoint; // empty until the start checkpoint sets it
    ObjectRef<GameObject> resetPoint;

    void PlayPickSound();
    void setResetPoint(GameObject* go) { resetPoint = go; }

protected:
    void awake() override { instance = this; }
};

} // namespace vd
