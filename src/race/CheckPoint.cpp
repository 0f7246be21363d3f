#include "race/CheckPoint.h"

#include "ai/Kovo_AICarController.h"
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

// The gate's trigger: its sphere collider, or its box collider when it has none.
Collider* triggerOf(GameObject& gate) {
    if (auto* sphere = gate.getComponent<SphereCollider>()) return sphere;
    return gate.getComponent<BoxCollider>();
}

} // namespace

void CheckPoint::start() {
    Collider* trigger = triggerOf(gameObject());
    if (isStartPoint || (trigger && trigger->enabled())) openToPlayer_ = true; // a gate authored live is open
    if (isFinishPoint && trigger) trigger->setEnabled(true);
    if (!isStartPoint) return;
    if (CheckPointController::instance) CheckPointController::instance->targetCheckPoint = target;
    paintGreen(gameObject());
}

void CheckPoint::openNext() {
    if (!nextPoint) return;
    nextPoint->setActive(true); // a later lap's gate shows once it is next
    if (Collider* trigger = triggerOf(*nextPoint)) trigger->setEnabled(true);
    auto* next = nextPoint->getComponent<CheckPoint>();
    if (next) next->openToPlayer_ = true;
    if (CheckPointController::instance && next) CheckPointController::instance->targetCheckPoint = next->target;
    paintGreen(*nextPoint);
    if (InnerNextPoint) paintGreen(*InnerNextPoint);
}

void CheckPoint::onTriggerEnter(Collider& other) {
    // The bicycle has more than one collider: the first to enter passes the gate.
    if (!gameObject().activeInHierarchy()) return;
    if (isFinishPoint && isAiRider(other)) countAiRiderHome(other);
    if (!isPlayerTag(other) || !openToPlayer_) return;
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
    passed_ = true;
    gameObject().setActive(false);
}

void CheckPoint::countAiRiderHome(const Collider& other) {
    auto* rider = rootObjectOf(other).getComponent<Kovo_AICarController>();
    if (rider && !rider->enabled()) return; // stopped by the first home: out of the race, though it may roll on
    if (!aiHome_.enter(other)) return;      // another collider of a bicycle already home
    ++MConstants::finnishcount;
    if (rider) rider->noteFinish();
    if (Velk_Demo::instance) Velk_Demo::instance->stopAiRiders(); // the first AI rider home stops them all
}

} // namespace vd
