#pragma once
// The rider's skeleton: one procedural hierarchy of bone objects, shared by the riding figure
// and its rag doll, with stable names that animations, the rag doll and limb meshes rely on.
// Axes as everywhere: x right, y up, z forward; the rider's origin sits on the saddle.
#include "platform/anim/Animator.h"

#include <array>
#include <string>

namespace vd {

class GameObject;

namespace RiderBones {
inline constexpr const char* Root = "root";
inline constexpr const char* Hips = "root/Hips";
inline constexpr const char* Spine = "root/Hips/Spine";
inline constexpr const char* Chest = "root/Hips/Spine/Chest";
inline constexpr const char* Neck = "root/Hips/Spine/Chest/Neck";
inline constexpr const char* Head = "root/Hips/Spine/Chest/Neck/Head";
inline constexpr const char* LeftShoulder = "root/Hips/Spine/Chest/lShoulder";
inline constexpr const char* LeftArm = "root/Hips/Spine/Chest/lShoulder/lArm";
inline constexpr const char* LeftForearm = "root/Hips/Spine/Chest/lShoulder/lArm/lForearm";
inline constexpr const char* LeftHand = "root/Hips/Spine/Chest/lShoulder/lArm/lForearm/lHand";
inline constexpr const char* RightShoulder = "root/Hips/Spine/Chest/rShoulder";
inline constexpr const char* RightArm = "root/Hips/Spine/Chest/rShoulder/rArm";
inline constexpr const char* RightForearm = "root/Hips/Spine/Chest/rShoulder/rArm/rForearm";
inline constexpr const char* RightHand = "root/Hips/Spine/Chest/rShoulder/rArm/rForearm/rHand";
inline constexpr const char* LeftUpperLeg = "root/Hips/lUpperLeg";
inline constexpr const char* LeftLeg = "root/Hips/lUpperLeg/lLeg";
inline constexpr const char* LeftFoot = "root/Hips/lUpperLeg/lLeg/lFoot";
inline constexpr const char* RightUpperLeg = "root/Hips/rUpperLeg";
inline constexpr const char* RightLeg = "root/Hips/rUpperLeg/rLeg";
inline constexpr const char* RightFoot = "root/Hips/rUpperLeg/rLeg/rFoot";

// The bones whose pose passes from the rider to its rag doll.
inline constexpr std::array<const char*, 11> kPosed = {Hips,     Chest,   Head,          LeftArm,  LeftForearm, RightArm,
                                                      RightForearm, LeftUpperLeg, LeftLeg, RightUpperLeg, RightLeg};
} // namespace RiderBones

// A bone as built: its path, its parent's path, and where it sits on the parent at rest (m).
struct RiderBoneSpec {
    const char* path;
    glm::vec3 offset;
    float length;  // m to the next joint along the limb (0: a tip or a joint bone)
    float radius;  // m, the limb's thickness for meshes and rag-doll colliders
};
const std::array<RiderBoneSpec, 20>& riderBoneSpecs();

// Builds "root" and every bone below `rider`, at rest (a T pose: arms out along x, legs down).
void buildRiderSkeleton(GameObject& rider);
// Which bones make the limbs and the head, for the animator's goals.
AvatarMap riderAvatar();

} // namespace vd
