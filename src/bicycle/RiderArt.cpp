#include "bicycle/RiderArt.h"

#include "bicycle/RiderSkeleton.h"
#include "platform/core/GameObject.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"

#include <glm/gtc/matrix_transform.hpp>
#include <string_view>

namespace vd {
namespace {

bool startsWith(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }
// Without a slash, rfind gives npos, and npos + 1 wraps to 0, so the whole path comes back.
std::string_view leaf(std::string_view path) { return path.substr(path.rfind('/') + 1); }

// The next joint along a bone's limb: its first child's offset, or none for a tip.
const RiderBoneSpec* childOf(const RiderBoneSpec& bone) {
    // The trailing slash keeps out bones whose names merely begin alike, and the search for a
    // further slash keeps out grandchildren.
    const std::string prefix = std::string(bone.path) + "/";
    for (const RiderBoneSpec& other : riderBoneSpecs())
        if (startsWith(other.path, prefix) && std::string_view(other.path).find('/', prefix.size()) == std::string_view::npos)
            return &other;
    return nullptr;
}

// Matching part of the name covers both sides and both leg bones; whatever matches nothing, such
// as arms, spine and neck, wears the jersey.
Color colourFor(std::string_view bone, const RiderLook& look) {
    if (bone == "Head" || bone.find("Hand") != std::string_view::npos) return look.skin;
    if (bone.find("Foot") != std::string_view::npos) return look.shoes;
    if (bone.find("Leg") != std::string_view::npos || bone == "Hips") return look.trousers;
    return look.jersey;
}

// One bone's part of the body, in the bone's own space.
void shapeBone(MeshBuilder& b, const RiderBoneSpec& bone, const RiderLook& look) {
    const std::string_view name = leaf(bone.path);
    b.setColor(colourFor(name, look));
    const RiderBoneSpec* next = childOf(bone);
    if (name == "Head") {
        b.sphere({0.0f, 0.1f, 0.01f}, 0.1f, 6, 10, true);
        // The helmet sits over the crown and the back of the head, the face open below its peak.
        b.setColor(look.helmet).sphere({0.0f, 0.14f, -0.01f}, 0.122f, 6, 12, true);
        b.setColor(look.helmetTrim);
        b.box({0.0f, 0.255f, -0.01f}, {0.035f, 0.02f, 0.2f}); // stripe over the crown
        b.setTransform(glm::rotate(glm::mat4(1.0f), glm::radians(-12.0f), glm::vec3(1, 0, 0)));
        b.box({0.0f, 0.2f, 0.14f}, {0.17f, 0.018f, 0.07f}); // peak
        b.setTransform(glm::mat4(1.0f));
        b.setColor(rgb(0x1B1B1B)).box({0.0f, 0.1f, 0.1f}, {0.15f, 0.035f, 0.03f}); // goggles strap front
        return;
    }
    if (name == "Chest") {
        b.taperedCylinder({0, 0, 0}, {0, 0.22f, 0}, 0.13f, 0.16f, 10, true, true);
        b.sphere({0.0f, 0.2f, 0.0f}, 0.14f, 4, 10, true);
        return;
    }
    if (name == "Hips") {
        b.box({0.0f, 0.02f, 0.0f}, {0.3f, 0.16f, 0.2f});
        return;
    }
    if (name.find("Hand") != std::string_view::npos) {
        const float side = name[0] == 'l' ? -1.0f : 1.0f;
        b.setColor(rgb(0x222222)).sphere({side * 0.04f, 0.0f, 0.0f}, 0.045f, 3, 6, true); // gloves
        return;
    }
    if (name.find("Foot") != std::string_view::npos) {
        b.box({0.0f, -0.02f, 0.06f}, {0.1f, 0.08f, 0.24f});
        return;
    }
    if (!next || bone.radius <= 0.0f) return;
    const glm::vec3 end = next->offset;
    const float nextRadius = next->radius > 0.0f ? next->radius : bone.radius;
    // Ten sides and a rounder joint: with fewer a bent knee or elbow reads as two tubes.
    b.taperedCylinder({0, 0, 0}, end, bone.radius, nextRadius * 0.9f + bone.radius * 0.1f, 10, false, true);
    b.sphere({0, 0, 0}, bone.radius * 1.04f, 5, 10, true); // the joint, so bends stay closed
}

} // namespace

void dressRider(GameObject& skeletonOwner, const RiderLook& look) {
    for (const RiderBoneSpec& bone : riderBoneSpecs()) {
        Transform* t = skeletonOwner.transform().find(bone.path);
        if (!t) continue;
        MeshBuilder b;
        shapeBone(b, bone, look);
        if (b.empty()) continue;
        t->gameObject().addComponent<MeshRenderer>(b.build(std::string("rider ") + std::string(leaf(bone.path))), vertexColourPaint());
    }
}

void copyRiderLook(const GameObject& rider, GameObject& copy) {
    for (const RiderBoneSpec& bone : riderBoneSpecs()) {
        const Transform* from = rider.transform().find(bone.path);
        Transform* to = copy.transform().find(bone.path);
        // A bone that already has a renderer keeps it, so a second call adds nothing.
        if (!from || !to || to->gameObject().getComponent<MeshRenderer>()) continue;
        if (const MeshRenderer* look = from->gameObject().getComponent<MeshRenderer>())
            to->gameObject().addComponent<MeshRenderer>(look->mesh, look->material);
    }
}

} // namespace vd
