#include "race/CheckPoint.h"

#include "platform/physics/PrimitiveColliders.h"
#include "platform/render/MeshRenderer.h"
#include "platform/services/CarKitCamera.h"
#include "profile/MConstants.h"
#include "race/CheckPointController.h"
#include "race/HudMenuManager.h"
#include "race/LevelsManager.h"
#include "race/RaceTags.h"
#include "race/Velk_Demo.h"

namespace vd {
namespace {

void paintGreen(GameObject& object) {
    if (!LevelsManager::instance) return;
    if (auto* renderer = object.getComponent<MeshRenderer>()) renderer->material = LevelsManager::instance->greenCheckPointMaterial;
}

} // namespace

void CheckPoint::start() {
    if (!isStartPoint) return;
    if (CheckPointController::instance) CheckPointController::instance->targetCheckPoint = target;
    paintGreen(gameObject());
}

void CheckPoint::openNext() {
    if (!nextPoint) return;
    if (auto* sphere = nextPoint->getComponent<SphereCollider>()) sphere->setEnabled(true);
    else if (auto* box = nextPoint->getComponent<BoxCollider>()) box->setEnabled(true);
    auto* next = nextPoint->getComponent<CheckPoint>();
    if (CheckPointController::instance && next) CheckPointController::instance->targetCheckPoint = next->target;
    paintGreen(*nextPoint);
    if (InnerNextPoint) paintGreen(*InnerNextPoint);
}

void CheckPoint::onTriggerEnter(Collider& other) {
    // The bicycle has more than one collider: the first to enter passes the gate.
    if (!gameObject().activeInHierarchy()) return;
    if (isAiRider(other) && isFinishPoint) {
        ++MConstants::finnishcount;
        if (Velk_Demo::instance) Velk_Demo::instance->stopAiRiders(); // the first AI rider home stops them all
    }
    if (!isPlayerTag(other)) return;
    if (isFinishPoint) {
        ++MConstants::finnishcount;
        if (nextPoint) nextPoint->setActive(true);
        if (HudMenuManager::instance) HudMenuManager::instance->GameComplete();
        if (auto* rig = GameObject::findObjectOfType<CarKitCamera>()) rig->setEnabled(false);
    } else {
        openNext();
        if (CheckPointController::instance) CheckPointController::instance->PlayPickSound();
    }
    if (CheckPointController::instance) CheckPointController::instance->resetPoint = target;
    gameObject().setActive(false);
}

} // namespace vd
