#pragma once
// The menu's 3D stage: a lit turntable in a bright studio, the five bicycles (one shown at a
// time, each with the entrance that brings it onto the stage), the point an outgoing bicycle
// drives off toward, and the showroom camera that orbits the stage.
#include <vector>

namespace vd {

class GameObject;
class OrbitCameraMenu;
class ShowroomDisplay;

struct Showroom {
    std::vector<GameObject*> bicycles; // vehicle n is entry n - 1
    GameObject* driveOffTarget = nullptr;
    OrbitCameraMenu* camera = nullptr;
    ShowroomDisplay* display = nullptr; // keeps the selected bicycle on show outside the garage
};

Showroom buildShowroom();

} // namespace vd
