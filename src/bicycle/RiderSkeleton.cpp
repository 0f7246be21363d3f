/*
 * Defines the rider's skeleton as one table of bone paths, offsets and sizes, and builds the
 * matching object tree from it. The avatar map names the same paths, so the animator's limb
 * targeting finds the bones that buildRiderSkeleton made.
 */
#include "bicycle/RiderSkeleton.h"

#include "platform/core/GameObject.h"

#include <string_view>

namespace vd {
namespace {

// A path without a slash is returned whole, since npos + 1 wraps to 0.
std::string_view leafName(std::string_view path) { return path.substr(path.rfind('/') + 1); }
std::string_view parentPath(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? std::string_view{} : path.substr(0, slash);
}

} // namespace

// The table lives for the whole run, so callers may keep pointers to its entries.
const std::array<RiderBoneSpec, 20>& riderBoneSpecs() {
    using namespace RiderBones;
    // Parents come before their children. Offsets put a 1.75 m rider's hips on the saddle.
    static const std::array<RiderBoneSpec, 20> setups{{
        {Root, {0.0f, 0.0f, 0.0f}, 0.0f, 0.0f},
        {Hips, {0.0f, 0.08f, 0.0f}, 0.12f, 0.13f},
        {Spine, {0.0f, 0.12f, 0.0f}, 0.2f, 0.12f},
        {Chest, {0.0f, 0.2f, 0.0f}, 0.22f, 0.15f},
        {Neck, {0.0f, 0.22f, 0.0f}, 0.1f, 0.05f},
        {Head, {0.0f, 0.1f, 0.0f}, 0.22f, 0.11f},
        {LeftShoulder, {-0.06f, 0.17f, 0.0f}, 0.12f, 0.05f},
        {LeftArm, {-0.12f, 0.0f, 0.0f}, 0.28f, 0.05f},
        {LeftForearm, {-0.28f, 0.0f, 0.0f}, 0.25f, 0.04f},
        {LeftHand, {-0.25f, 0.0f, 0.0f}, 0.08f, 0.04f},
        {RightShoulder, {0.06f, 0.17f, 0.0f}, 0.12f, 0.05f},
        {RightArm, {0.12f, 0.0f, 0.0f}, 0.28f, 0.05f},
        {RightForearm, {0.28f, 0.0f, 0.0f}, 0.25f, 0.04f},
        {RightHand, {0.25f, 0.0f, 0.0f}, 0.08f, 0.04f},
        {LeftUpperLeg, {-0.1f, -0.05f, 0.0f}, 0.43f, 0.07f},
        {LeftLeg, {0.0f, -0.43f, 0.0f}, 0.43f, 0.055f},
        {LeftFoot, {0.0f, -0.43f, 0.0f}, 0.2f, 0.045f},
        {RightUpperLeg, {0.1f, -0.05f, 0.0f}, 0.43f, 0.07f},
        {RightLeg, {0.0f, -0.43f, 0.0f}, 0.43f, 0.055f},
        {RightFoot, {0.0f, -0.43f, 0.0f}, 0.2f, 0.045f},
    }};
    return setups;
}

void buildRiderSkeleton(GameObject& rider) {
    for (const RiderBoneSpec& setup : riderBoneSpecs()) {
        const std::string_view parent = parentPath(setup.path);
        // Looks the parent up among the bones already made, which is why the table's order
        // matters. A path without a slash hangs from the rider itself.
        Transform* parentTransform = parent.empty() ? &rider.transform() : rider.transform().find(parent);
        GameObject& bone = createGameObject(std::string(leafName(setup.path)), parentTransform);
        // Offsets are relative to the parent bone, so they add up along a limb: the feet rest at
        // 0.08 - 0.05 - 0.43 - 0.43 = -0.83 m from the rider's origin.
        bone.transform().setLocalPosition(setup.offset);
    }
}

AvatarMap riderAvatar() {
    using namespace RiderBones;
    // Each limb lists its upper joint, middle joint and end, then the direction in which the
    // middle joint bends. The two elbow directions mirror each other in x. The shoulder bones are
    // not part of the arm chains.
    AvatarMap map;
    // Knees bend forward, elbows back and out.
    map.limbs[static_cast<int>(AvatarIKGoal::LeftFoot)] = {LeftUpperLeg, LeftLeg, LeftFoot, {0.0f, 0.0f, 1.0f}};
    map.limbs[static_cast<int>(AvatarIKGoal::RightFoot)] = {RightUpperLeg, RightLeg, RightFoot, {0.0f, 0.0f, 1.0f}};
    map.limbs[static_cast<int>(AvatarIKGoal::LeftHand)] = {LeftArm, LeftForearm, LeftHand, {-0.5f, -0.3f, -1.0f}};
    map.limbs[static_cast<int>(AvatarIKGoal::RightHand)] = {RightArm, RightForearm, RightHand, {0.5f, -0.3f, -1.0f}};
    map.head = Head;
    return map;
}

} // namespace vd
