/*
 * Samples the bicycle once per drawn frame and hands the numbers to the developer overlay. start()
 * settles which bicycle to watch, and lateUpdate() reads it without changing it. The centre of
 * mass and the hub are optional, and their entries are skipped when absent.
 */
#include "bicycle/BicycleTelemetry.h"

#include "bicycle/RiderControls.h"

#include "platform/core/Engine.h"
#include "platform/physics/WheelCollider.h"
#include "platform/ui/DevOverlay.h"

#include <cstdio>

namespace vd {
namespace {

// A missing wheel or one off the ground plots zero; `hit` is read only after getGroundHit has
// reported contact.
void plotSlip(const char* name, const WheelCollider* wheel) {
    WheelHit hit;
    const bool touching = wheel && wheel->getGroundHit(hit);
    DevOverlay::plot(std::string(name) + " slip fwd", touching ? hit.forwardSlip : 0.0f);
    DevOverlay::plot(std::string(name) + " slip side (rad)", touching ? hit.sidewaysSlip : 0.0f);
}

} // namespace

void BicycleTelemetry::start() {
    if (!bike) bike = gameObject().getComponent<bicycle_code>();
    DevOverlay::setControls(riderControls());
}

void BicycleTelemetry::lateUpdate() {
    // The overlay is only ever seen in drawn frames; a headless run need not format its text.
    if (!Engine::current().rendering()) return;
    const bicycle_code* b = bike.get();
    if (!b) return;
    DevOverlay::plot("Speed (km/h)", b->bikeSpeed);
    if (b->CoM) {
        const glm::vec3 com = b->CoM->transform().localPosition();
        DevOverlay::plot("Centre of mass z (m)", com.z);
        DevOverlay::plot("Centre of mass y (m)", com.y);
    }
    plotSlip("Rear", b->coll_rearWheel.get());
    plotSlip("Front", b->coll_frontWheel.get());
    if (const controlHub* hub = b->outsideControls.get()) {
        // snprintf cuts the line off at the buffer's size and still terminates it, so extreme
        // values shorten the text rather than overrun it.
        char text[160];
        std::snprintf(text, sizeof text, "V %.2f  H %.2f  mass %.2f/%.2f  rear brake %d  braking %d  reverse %d", hub->Vertical,
                      hub->Horizontal, hub->VerticalMassShift, hub->HorizontalMassShift, hub->rearBrakeOn, hub->isBraking,
                      b->isReverseOn);
        DevOverlay::value("Hub", text);
    }
}

} // namespace vd
