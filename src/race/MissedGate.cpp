#include "race/MissedGate.h"

#include "platform/audio/SoundCues.h"
#include "platform/physics/PrimitiveColliders.h"
#include "profile/MConstants.h"
#include "race/CheckPointController.h"
#include "race/Velk_Demo.h"

#include <cmath>
#include <glm/geometric.hpp>

namespace vd {
namespace {

constexpr float kDefaultWidth = 8.0f; // m between the posts of a gate without a trigger box

glm::vec3 flat(glm::vec3 v) { return {v.x, 0.0f, v.z}; }

// m between the posts: the width of the gate's trigger, on the marker's parent.
float gateWidth(const GameObject& marker) {
    const Transform* gate = marker.transform().parent();
    const auto* box = gate ? gate->gameObject().getComponent<BoxCollider>() : nullptr;
    return box ? box->size().x : kDefaultWidth;
}

// The way a rider comes to the gate: from the marker passed before it, else the gate's facing.
glm::vec3 approach(const GameObject& target, const GameObject* from) {
    const glm::vec3 way = from ? flat(target.transform().position() - from->transform().position()) : glm::vec3(0.0f);
    if (glm::length(way) > 1.0f) return glm::normalize(way);
    const glm::vec3 facing = flat(target.transform().forward());
    return glm::length(facing) > 1e-4f ? glm::normalize(facing) : glm::vec3(0, 0, 1);
}

} // namespace

bool MissedGate::missed() const {
    const CheckPointController* checkpoints = CheckPointController::instance.get();
    return missed_ && checkpoints && checkpoints->targetCheckPoint.get() == missed_.get();
}

void MissedGate::fixedUpdate() {
    CheckPointController* checkpoints = CheckPointController::instance.get();
    GameObject* target = checkpoints ? checkpoints->targetCheckPoint.get() : nullptr;
    const GameObject* rider = Velk_Demo::instance ? Velk_Demo::instance->newVehicle.get() : nullptr;
    if (!target || !rider || !MConstants::isGameStarted || MConstants::isGameOver) {
        watched_ = nullptr;
        return;
    }
    const glm::vec3 way = approach(*target, checkpoints->resetPoint.get());
    const glm::vec3 offset = flat(rider->transform().position() - target->transform().position());
    const float ahead = glm::dot(offset, way);                                      // m past the gate's line
    const float aside = std::abs(glm::dot(offset, glm::vec3(way.z, 0.0f, -way.x))); // m off its middle
    const bool sameGate = watched_.get() == target;
    watched_ = target;
    if (ahead <= 0.0f) missed_ = nullptr; // back on the near side: the gate can be ridden again
    const bool crossed = sameGate && ahead_ <= 0.0f && ahead > 0.0f;
    ahead_ = ahead;
    if (!crossed || aside <= gateWidth(*target) * 0.5f + margin || aside > reach) return;
    missed_ = target;
    SoundCues::play(SoundCue::GateMissed);
}

} // namespace vd
