#include "bicycle/mobileControls.h"

#include "bicycle/PlayerHub.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

#include <glm/geometric.hpp>

namespace vd {
namespace {

Image* firstChildImage(const Image* background) {
    if (!background || background->transform().childCount() == 0) return nullptr;
    return background->transform().child(0)->gameObject().getComponent<Image>();
}

// The knob sits at the stick vector, scaled to half the background (canvas units).
void placeKnob(Image* knob, glm::vec3 vector, glm::vec2 backgroundSize) {
    if (!knob) return;
    if (auto* rect = knob->gameObject().getComponent<RectTransform>())
        rect->anchoredPosition = {vector.x * backgroundSize.x / 2.0f, vector.z * backgroundSize.y / 2.0f};
}

// The background's size in canvas units, the units of the knob's anchored position.
glm::vec2 canvasSize(const Image* background) {
    const auto* rect = background ? background->gameObject().getComponent<RectTransform>() : nullptr;
    if (!rect) return glm::vec2(0.0f);
    const Canvas* canvas = rect->canvas();
    return rect->screenRect().size() / (canvas ? canvas->scaleFactor() : 1.0f);
}

} // namespace

glm::vec3 mobileControls::stickVector(glm::vec2 localPoint, glm::vec2 size) {
    const glm::vec2 p = localPoint / size;
    glm::vec3 v(2.0f * p.x + 1.0f, 0.0f, 2.0f * p.y - 1.0f);
    if (glm::length(v) > 1.0f) v = glm::normalize(v);
    return v;
}

void mobileControls::start() {
    joystickImg = firstChildImage(bgImgJoyRight.get());
    joystickImgLeft = firstChildImage(bgImgJoyLeft.get());
    linkPlayerHub(ctrlHub, outsideControls, "mobileControls");
}

bool mobileControls::moveStick(const Image* background, Image* knob, glm::vec3& vector, glm::vec2 screenPoint) {
    const auto* rect = background ? background->gameObject().getComponent<RectTransform>() : nullptr;
    if (!rect) return false;
    const UiRect box = rect->screenRect();
    if (box.size().x <= 0.0f || box.size().y <= 0.0f) return false;
    // Relative to the pivot, as a fraction of the box: the same in pixels as in canvas units.
    const glm::vec2 pivot = box.min + rect->pivot * box.size();
    vector = stickVector(screenPoint - pivot, box.size());
    placeKnob(knob, vector, canvasSize(background));
    return true;
}

void mobileControls::onDrag(const PointerEvent& e) {
    // Integer halving, as the screen's width is a whole number of pixels.
    const float half = static_cast<float>(static_cast<int>(e.screenSize.x) / 2);
    controlHub* hub = outsideControls.get();
    if (e.position.x > half && moveStick(bgImgJoyRight.get(), joystickImg.get(), inputVector, e.position) && hub) {
        hub->Vertical = inputVector.z;
        hub->Horizontal = inputVector.x;
    }
    if (e.position.x < half && e.position.y < kLeftStickMaxY &&
        moveStick(bgImgJoyLeft.get(), joystickImgLeft.get(), inputVectorLeft, e.position) && hub) {
        hub->VerticalMassShift = inputVectorLeft.z;
        hub->HorizontalMassShift = inputVectorLeft.x;
    }
}

void mobileControls::onPointerDown(const PointerEvent& e) {
    if (!e.pressed) return;
    const std::string& name = e.pressed->name();
    if (name == "Stick") {
        onDrag(e);
        return;
    }
    controlHub* hub = outsideControls.get();
    if (!hub) return;
    if (name == "Button_X") hub->rearBrakeOn = true;
    else if (name == "Button_R") hub->restartBike = true;
    else if (name == "Button_Rf") hub->fullRestartBike = true;
    else if (name == "Button_rev") hub->reverse = true;
}

void mobileControls::onPointerUp(const PointerEvent&) {
    // Any finger lifting lets go of both sticks and every button, even if another still holds one.
    inputVector = inputVectorLeft = glm::vec3(0.0f);
    placeKnob(joystickImg.get(), inputVector, canvasSize(bgImgJoyRight.get()));
    placeKnob(joystickImgLeft.get(), inputVectorLeft, canvasSize(bgImgJoyLeft.get()));
    controlHub* hub = outsideControls.get();
    if (!hub) return;
    hub->rearBrakeOn = hub->restartBike = hub->fullRestartBike = hub->reverse = false;
    hub->Vertical = hub->Horizontal = hub->VerticalMassShift = hub->HorizontalMassShift = 0.0f;
}

} // namespace vd
