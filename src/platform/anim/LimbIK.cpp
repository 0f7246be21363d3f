#include "platform/anim/LimbIK.h"

#include "platform/core/Transform.h"

#include <algorithm>
#include <cmath>

namespace vd {
namespace {

constexpr float kTiny = 1e-6f;

float angleBetween(glm::vec3 a, glm::vec3 b) {
    return std::acos(std::clamp(glm::dot(glm::normalize(a), glm::normalize(b)), -1.0f, 1.0f));
}

// Turns a bone by a world-space rotation, keeping its position.
void turn(Transform& bone, glm::quat worldTurn) { bone.setRotation(worldTurn * bone.rotation()); }

} // namespace

glm::quat rotationBetween(glm::vec3 a, glm::vec3 b) {
    a = glm::normalize(a);
    b = glm::normalize(b);
    const float d = glm::dot(a, b);
    if (d > 1.0f - kTiny) return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    if (d < -1.0f + kTiny) {
        // Opposite: any axis across a will do.
        glm::vec3 axis = glm::cross(glm::vec3(1, 0, 0), a);
        if (glm::dot(axis, axis) < kTiny) axis = glm::cross(glm::vec3(0, 1, 0), a);
        return glm::angleAxis(glm::pi<float>(), glm::normalize(axis));
    }
    return glm::angleAxis(std::acos(d), glm::normalize(glm::cross(a, b)));
}

void solveLimb(const LimbChain& limb, glm::vec3 goal, float weight, glm::vec3 bendHint) {
    if (!limb.upper || !limb.middle || !limb.end || weight <= 0.0f) return;
    const glm::vec3 a = limb.upper->position();
    const glm::vec3 b = limb.middle->position();
    const glm::vec3 c = limb.end->position();
    const glm::vec3 wanted = glm::mix(c, goal, std::min(weight, 1.0f));

    const float upperLength = glm::length(b - a);
    const float lowerLength = glm::length(c - b);
    if (upperLength < kTiny || lowerLength < kTiny || glm::length(wanted - a) < kTiny) return;
    const glm::vec3 toGoal = glm::normalize(wanted - a);
    const float reach = std::clamp(glm::length(wanted - a), std::abs(upperLength - lowerLength) + 1e-4f,
                                   upperLength + lowerLength - 1e-4f);

    // The bend direction, square to the line toward the goal; without a usable hint the limb
    // keeps bending the way it does now.
    glm::vec3 pole = bendHint - glm::dot(bendHint, toGoal) * toGoal;
    if (glm::dot(pole, pole) < kTiny) pole = (b - a) - glm::dot(b - a, toGoal) * toGoal;
    if (glm::dot(pole, pole) < kTiny) return;
    pole = glm::normalize(pole);

    // Where the middle joint goes (law of cosines at the upper joint), then point each bone. Both
    // turns are rigid rotations, so the joints' new places follow without walking the hierarchy.
    const float cosUpper = std::clamp((upperLength * upperLength + reach * reach - lowerLength * lowerLength) /
                                          (2.0f * upperLength * reach),
                                      -1.0f, 1.0f);
    const glm::vec3 middleGoal = a + upperLength * (cosUpper * toGoal + std::sqrt(1.0f - cosUpper * cosUpper) * pole);
    const glm::quat upperTurn = rotationBetween(b - a, middleGoal - a);
    const glm::quat middleRotation = limb.middle->rotation();
    limb.upper->setRotation(upperTurn * limb.upper->rotation());
    const glm::vec3 middleNow = a + upperTurn * (b - a);
    const glm::vec3 endNow = a + upperTurn * (c - a);
    const glm::quat middleTurn = rotationBetween(endNow - middleNow, a + reach * toGoal - middleNow);
    limb.middle->setRotation(middleTurn * upperTurn * middleRotation);
}

void lookAt(Transform& bone, glm::vec3 target, float weight, float maxDegrees) {
    const glm::vec3 toTarget = target - bone.position();
    if (weight <= 0.0f || glm::dot(toTarget, toTarget) < kTiny) return;
    const glm::vec3 forward = bone.forward();
    const float angle = angleBetween(forward, toTarget);
    const float allowed = std::min(angle, glm::radians(maxDegrees)) * std::min(weight, 1.0f);
    if (angle < kTiny) return;
    const glm::quat full = rotationBetween(forward, toTarget);
    turn(bone, glm::angleAxis(allowed, glm::axis(full)));
}

} // namespace vd
