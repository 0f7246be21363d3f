#include "bicycle/BicycleArt.h"

#include "bicycle/ContactShadow.h"
#include "bicycle/RiderArt.h"
#include "bicycle/WheelDust.h"
#include "platform/core/GameObject.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"

#include <cmath>
#include <glm/gtc/constants.hpp>

namespace vd {
namespace {

// Where the template puts things, in the bicycle's space (m): the body origin sits at axle height.
constexpr glm::vec3 kBottomBracket{0.0f, 0.05f, 0.0f};
constexpr float kTube = 0.022f; // m, main tube radius

struct Scheme {
    Color frame, accent, rim, tyre = rgb(0x1C1C1C), chrome = rgb(0xC9CDD2), saddle = rgb(0x202020);
};

Scheme schemeFor(const BicycleSpec& setup) {
    Scheme s;
    s.frame = setup.paint;
    // An accent that stands out from the paint: its complement, lightened.
    s.accent = glm::mix(Color(glm::vec3(1.0f) - glm::vec3(setup.paint), 1.0f), Color(1.0f), 0.25f);
    // Rims contrast with the paint's brightness, taken as the length of its RGB vector: white
    // gives about 1.73 and gets dark rims, pure red gives 1.0 and gets light ones.
    s.rim = glm::length(glm::vec3(setup.paint)) > 1.1f ? rgb(0x2A2A2A) : rgb(0xD8DCE0);
    return s;
}

// A missing part or an empty builder adds no renderer, so callers can pass the result of find()
// unchecked.
void dress(Transform* part, MeshBuilder& b, const std::string& name, MaterialPtr material = vertexColourPaint()) {
    if (!part || b.empty()) return;
    part->gameObject().addComponent<MeshRenderer>(b.build(name), std::move(material));
}

// Walks the tree with an explicit stack and returns the first match, or null. Later children are
// visited first, so part names should be unique within one bicycle.
Transform* find(GameObject& bike, const char* name) {
    if (bike.name() == name) return &bike.transform();
    // Parts sit at different depths (wheel meshes under their colliders): search the tree.
    std::vector<Transform*> open{&bike.transform()};
    while (!open.empty()) {
        Transform* t = open.back();
        open.pop_back();
        if (t->gameObject().name() == name) return t;
        for (Transform* c : t->children()) open.push_back(c);
    }
    return nullptr;
}

void wheel(MeshBuilder& b, float radius, const Scheme& s) {
    const glm::vec3 axle(1, 0, 0);
    // For a 0.30 m wheel the tyre's ring lies at 0.27 m with a 0.032 m tube, so it reaches 0.302
    // m. The rim at 0.235 m overlaps its inner edge and leaves no gap.
    b.setColor(s.tyre).torus({0, 0, 0}, axle, radius - 0.03f, 0.032f, 22, 5);
    b.setColor(s.rim).torus({0, 0, 0}, axle, radius - 0.065f, 0.012f, 22, 3);
    b.setColor(s.chrome).cylinder({-0.05f, 0, 0}, {0.05f, 0, 0}, 0.022f, 8);
    // Spokes laced from both hub flanges to the rim, alternating sides.
    constexpr int kSpokes = 14;
    // The count is even so that the sides still alternate where the last spoke meets the first.
    for (int i = 0; i < kSpokes; ++i) {
        const float a = glm::two_pi<float>() * static_cast<float>(i) / kSpokes;
        const float side = i % 2 ? 0.04f : -0.04f;
        const glm::vec3 rim(0.0f, std::cos(a) * (radius - 0.07f), std::sin(a) * (radius - 0.07f));
        b.cylinder({side, 0, 0}, rim, 0.0035f, 3, false, false);
    }
}

void frame(MeshBuilder& b, const BicycleSpec& setup, const Scheme& s) {
    const float half = 0.5f * setup.wheelbase;
    const glm::vec3 rearAxle(0.0f, 0.0f, -half);
    const glm::vec3 seatTop(0.0f, 0.48f, -0.13f), headTop(0.0f, 0.6f, half - 0.16f), headBottom(0.0f, 0.42f, half - 0.11f);
    b.setColor(s.frame);
    b.cylinder(kBottomBracket, headBottom, kTube * 1.2f);     // down tube
    b.cylinder(seatTop, headTop, kTube);                      // top tube
    b.cylinder(kBottomBracket, seatTop, kTube);               // seat tube
    b.cylinder(headBottom, headTop, kTube * 1.4f);            // head tube
    // With a swing arm the lower stays belong to that separate part and swingArm() draws them
    // instead.
    if (!setup.swingArm)
        for (float x : {-0.055f, 0.055f}) b.cylinder(kBottomBracket + glm::vec3(x * 0.6f, 0, 0), rearAxle + glm::vec3(x, 0, 0), kTube * 0.7f);
    for (float x : {-0.05f, 0.05f}) b.cylinder(seatTop + glm::vec3(x * 0.3f, 0, 0), rearAxle + glm::vec3(x, 0.02f, 0), kTube * 0.65f);
    b.setColor(s.chrome).cylinder(seatTop, seatTop + glm::vec3(0, 0.09f, -0.01f), kTube * 0.8f); // seat post
    b.setColor(s.saddle).box(seatTop + glm::vec3(0, 0.11f, -0.01f), {0.12f, 0.04f, 0.24f});
    b.setColor(s.chrome).cylinder(kBottomBracket + glm::vec3(-0.06f, 0, 0), kBottomBracket + glm::vec3(0.06f, 0, 0), 0.03f, 10);
}

// The bars and the fork turn together with the steering: both hang from the handlebar part.
void handlebar(MeshBuilder& b, const Scheme& s) {
    b.setColor(s.chrome);
    b.cylinder({0, -0.12f, -0.04f}, {0, 0.02f, 0}, 0.018f);                 // stem
    b.cylinder({-0.3f, 0.05f, -0.03f}, {0.3f, 0.05f, -0.03f}, 0.012f, 8);   // bar
    b.cylinder({-0.12f, 0.05f, -0.03f}, {-0.06f, -0.02f, -0.01f}, 0.011f, 6);
    b.cylinder({0.12f, 0.05f, -0.03f}, {0.06f, -0.02f, -0.01f}, 0.011f, 6);
    b.setColor(s.accent);
    for (float x : {-1.0f, 1.0f}) b.cylinder({x * 0.22f, 0.05f, -0.03f}, {x * 0.31f, 0.05f, -0.03f}, 0.019f, 8); // grips
    // Fork from the crown under the stem to the axle 0.1 m ahead and 0.7 m down.
    b.setColor(s.frame);
    b.box({0, -0.2f, 0.02f}, {0.15f, 0.04f, 0.06f});
    // The template puts the handlebar part 0.7 m up and 0.1 m behind the front axle, so these end
    // points bring the fork tips to the axle for any wheelbase.
    for (float x : {-0.055f, 0.055f}) b.taperedCylinder({x, -0.2f, 0.02f}, {x, -0.7f, 0.1f}, 0.016f, 0.011f, 8);
}

// The arms must match the template's pedal positions, right forward and left back. Each is 0.03 m
// longer than kCrankArm, so the right one runs from -0.015 to 0.185 m and covers the pedal's
// centre at 0.17 m.
void cranks(MeshBuilder& b, const Scheme& s) {
    b.setColor(s.chrome).torus({0.07f, 0, 0}, {1, 0, 0}, 0.085f, 0.008f, 20, 4); // chainring
    b.setColor(s.accent).disc({0.07f, 0, 0}, {1, 0, 0}, 0.03f, 10);
    b.setColor(rgb(0x2A2A2A));
    // The crank arms, out to the pedals half a turn apart.
    b.box({0.09f, 0.0f, 0.5f * kCrankArm}, {0.02f, 0.035f, kCrankArm + 0.03f});
    b.box({-0.09f, 0.0f, -0.5f * kCrankArm}, {0.02f, 0.035f, kCrankArm + 0.03f});
}

// Symmetrical about its origin, so the half turn the template gives the right pedal does not show.
void pedal(MeshBuilder& b) { b.setColor(rgb(0x333333)).box({0, 0, 0}, {0.09f, 0.02f, 0.08f}); }

// The template sets the pivot 0.05 m above and 0.05 m behind the body origin. With a 1.05 m
// wheelbase the axle is at z -0.475 here, which is -0.525 in the bicycle's space.
void swingArm(MeshBuilder& b, const BicycleSpec& setup, const Scheme& s) {
    // From the pivot (its origin) back to the rear axle.
    const glm::vec3 axle(0.0f, -0.05f, -0.5f * setup.wheelbase + 0.05f);
    b.setColor(s.frame);
    for (float x : {-0.055f, 0.055f}) b.cylinder({x * 0.6f, 0, 0}, axle + glm::vec3(x, 0, 0), kTube * 0.85f);
    b.box({0, 0.03f, -0.12f}, {0.12f, 0.05f, 0.05f});
}

void shock(MeshBuilder& b, const Scheme& s) { b.setColor(s.chrome).cylinder({0, 0, 0}, {0, 0, 0.16f}, 0.018f, 8); }

void spring(MeshBuilder& b, const Scheme& s) {
    b.setColor(s.accent);
    // Six rings from z 0.02 to 0.13 fit along the 0.16 m shock, and their 0.021 m inner radius
    // clears its body.
    for (int i = 0; i < 6; ++i) b.torus({0, 0, 0.02f + 0.022f * static_cast<float>(i)}, {0, 0, 1}, 0.026f, 0.005f, 10, 3);
}

} // namespace

void dressBicycle(GameObject& bike, const BicycleSpec& setup) {
    using namespace BicycleParts;
    const Scheme s = schemeFor(setup);
    MeshBuilder b;
    frame(b, setup, s);
    dress(find(bike, Frame), b, setup.name + std::string(" frame"));
    wheel(b, setup.wheelRadius, s);
    const MeshPtr wheelMesh = b.build(setup.name + std::string(" wheel"));
    for (const char* part : {FrontWheelMesh, RearWheelMesh})
        if (Transform* t = find(bike, part)) t->gameObject().addComponent<MeshRenderer>(wheelMesh, vertexColourPaint());
    handlebar(b, s);
    dress(find(bike, Handlebar), b, setup.name + std::string(" handlebar"));
    cranks(b, s);
    dress(find(bike, Pedals), b, "cranks");
    for (const char* part : {LeftPedal, RightPedal}) {
        pedal(b);
        dress(find(bike, part), b, "pedal");
    }
    if (setup.swingArm) {
        swingArm(b, setup, s);
        dress(find(bike, SwingArm), b, setup.name + std::string(" swing arm"));
        shock(b, s);
        dress(find(bike, RearShock), b, "rear shock");
        spring(b, s);
        dress(find(bike, RearShockSpring), b, "shock spring");
    }
    if (Transform* rider = find(bike, Rider)) {
        RiderLook look;
        look.jersey = s.frame;
        // A helmet in a lighter shade of the paint with the accent's trim: an accent alone can come out
        // near the skin's tone (a blue bicycle's is a light orange) and read as a bald head.
        look.helmet = glm::mix(s.frame, Color(1.0f), 0.2f);
        look.helmetTrim = s.accent;
        dressRider(rider->gameObject(), look);
    }
    bike.addComponent<ContactShadow>().restHeight = setup.wheelRadius;
    bike.addComponent<WheelDust>();
}

} // namespace vd
