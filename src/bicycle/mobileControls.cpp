#include "bicycle/mobileControls.h"

#include "bicycle/PlayerHub.h"

#include <glm/geometric.hpp>

namespace vd {
namespace {

GameObject* firstChild(GameObject* background) {
    if (!background || background->transform().childCount() == 0) return nullptr;
    return &background->transform().child(0)->gameObject();
}

// The knob sits at the stick vector, scaled to half the background.
void placeKnob(GameObject* knob, glm::vec3 vector, glm::vec2 size) {
    if (knob) knob->transform().setLocalPosition({vector.x * size.x / 2.0f, vector.z * size.y / 2.0f, 0.0f});
}

} // namespace

std::optional<glm::vec2> JoystickRect::localPoint(glm::vec2 screenPoint) const {
    if (size.x == 0.0f || size.y == 0.0f) return std::nullopt;
    return screenPoint - pivot;
}

glm::vec3 mobileControls::stickVector(glm::vec2 localPoint, glm::vec2 size) {
    const glm::vec2 p = localPoint / size;
    glm::vec3 v(2.0f * p.x + 1.0f, 0.0f, 2.0f * p.y - 1.0f);
    if (glm::length(v) > 1.0f) v = glm::normalize(v);
    return v;
}

void mobileControls::start() {
    joystickImg = firstChild(bgImgJoyRight.get());
    joystickImgLeft = firstChild(bgImgJoyLeft.get());
    linkPlayerHub(ctrlHub, outsideControls, "mobileControls");
}

std::optional<glm::vec3> mobileControls::moveStick(const JoystickRect& rect, GameObject* knob, glm::vec3& vector,
                                                   glm::vec2 screenPoint) {
    const std::optional<glm::vec2> local = rect.localPoint(screenPoint);
    if (!local) return std::nullopt;
    vector = stickVector(*local, rect.size);
    placeKnob(knob, vector, rect.size);
    return vector;
}

void mobileControls::OnDrag(const JoystickPointer& pointer) {
    // Integer halving, as the screen's width is a whole number of pixels.
    const float half = static_cast<float>(static_cast<int>(pointer.screenSize.x) / 2);
    controlHub* hub = outsideControls.get();
    if (pointer.position.x > half) {
        if (auto v = moveStick(rightRect, joystickImg.get(), inputVector, pointer.position); v && hub) {
            hub->Vertical = v->z;
            hub->Horizontal = v->x;
        }
    }
    if (pointer.position.x < half && pointer.position.y < kLeftStickMaxY) {
        if (auto v = moveStick(leftRect, joystickImgLeft.get(), inputVectorLeft, pointer.position); v && hub) {
            hub->VerticalMassShift = v->z;
            hub->HorizontalMassShift = v->x;
        }
    }
}

void mobileControls::OnPointerDown(const JoystickPointer& pointer) {
    if (pointer.objectName == "Stick") {
        OnDrag(pointer);
        return;
    }
    controlHub* hub = outsideControls.get();
    if (!hub) return;
    if (pointer.objectName == "Button_X") hub->rearBrakeOn = true;
    else if (pointer.objectName == "Button_R") hub->restartBike = true;
    else if (pointer.objectName == "Button_Rf") hub->fullRestartBike = true;
    else if (pointer.objectName == "Button_rev") hub->reverse = true;
}

void mobileControls::OnPointerUp(const JoystickPointer&) {
    // Any finger lifting lets go of both sticks and every button, even if another still holds one.
    inputVector = inputVectorLeft = glm::vec3(0.0f);
    placeKnob(joystickImg.get(), inputVector, rightRect.size);
    placeKnob(joystickImgLeft.get(), inputVectorLeft, leftRect.size);
    controlHub* hub = outsideControls.get();
    if (!hub) return;
    hub->rearBrakeOn = hub->restartBike = hub->fullRestartBike = hub->reverse = false;
    hub->Vertical = hub->Horizontal = hub->VerticalMassShift = hub->HorizontalMassShift = 0.0f;
}

} // namespace vd
