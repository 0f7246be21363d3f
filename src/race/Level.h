#pragma once
// One level on its group's root object: the start marker, the cameras, the AI riders' start
// markers and routes, the time limit and the mission kind. The group starts inactive; the level
// director activates the one being played.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/ObjectRef.h"
#include "platform/services/AiCarKitCar.h"
#include "platform/services/CarKitWaypoints.h"

#include <functional>
#include <vector>

namespace vd {

class Level : public Component {
public:
    // Scene-set.
    std::vector<ObjectRef<AiCarKitCar>> smartCarList;
    ObjectRef<GameObject> LastKnownPosition;         // the player's start marker, the first reset point
    std::vector<ObjectRef<GameObject>> AiLastposition; // start markers of AI riders 0 and 1
    std::vector<ObjectRef<GameObject>> CamerasList;  // camera i is entry i - 1
    std::vector<float> timesList;                    // finishing times of the kit's cars, ascending
    bool isTimedMission = false;
    bool isSurvivalMission = false;
    float time = 60.0f; // s: a timed mission's limit and the star rating's reference
    ObjectRef<GameObject> storyCamera;
    std::vector<ObjectRef<CarKitWaypointContainer>> AIWaypointcontainer; // route of AI rider k
    std::vector<float> AiMaximumSpeed; // km/h AI rider k holds to in this level; 0: its temperament's
    std::string missionText; // shown on the mission panel
    // A mission that rates its run its own way (a stunt mission, on its score); unset, the
    // clock rates it on the time.
    std::function<int()> starRating;

    // State.
    int index = 0; // next entry of smartCarList to enable

    void ActiveCamera(int i);
    void DeActiveCameras();
    void activeCars();
    void setTimesList();

protected:
    void onEnable() override;
};

} // namespace vd
