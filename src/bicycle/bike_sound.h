#pragma once
// A bicycle's skid sound: the skid clip starts when the rear wheel loses its side grip under the
// skid brake, or the front wheel is braked hard, at more than 1 km/h, and stops when that ends;
// the pedalling sound restarts as a rear skid ends.
#include "bicycle/bicycle_code.h"
#include "bicycle/controlHub.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/ObjectRef.h"

namespace vd {

class bike_sound : public Component {
public:
    // Scene settings.
    AudioClipPtr skid;  // the skid clip
    bool Ai = false;    // skip the hub lookup

    // State.
    ObjectRef<bicycle_code> linkToBike;
    ObjectRef<AudioSource> skidSound;   // added to this object before the first frame
    ObjectRef<AudioSource> paddlesound; // the pedalling sound on this object
    bool isSkidingFront = false, isSkidingRear = false;
    ObjectRef<GameObject> ctrlHub;
    ObjectRef<controlHub> outsideControls;

    static constexpr float kSkidStiffness = 0.5f; // rear side grip below this is a skid
    static constexpr float kMovingSpeed = 1.0f;   // km/h

protected:
    void start() override;
    void update() override;
};

} // namespace vd
