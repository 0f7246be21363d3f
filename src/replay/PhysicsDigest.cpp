#include "replay/PhysicsDigest.h"

#include "bicycle/BicycleTemplates.h"
#include "platform/core/Time.h"
#include "platform/physics/PhysicsWorld.h"
#include "replay/Digest.h"

namespace vd {

std::uint64_t physicsDigest() {
    Digest d;
    d.add(kPhysicsRevision).add(Time::fixedDeltaTime());
    // Nothing in the game sets another gravity: the digest holds without a running world too.
    d.add(PhysicsWorld::defaultGravity());
    for (const auto* list : {&playerBicycles(), &aiBicycles()})
        for (const BicycleSpec& b : *list)
            for (const float v : {b.mass, b.wheelbase, b.wheelRadius, b.suspensionDistance, b.spring, b.damper, b.forwardGrip, b.sidewaysGrip,
                                  b.normalCoM, b.LegsPower, b.frontBrakePower, b.airRes})
                d.add(v);
    return d.value();
}

} // namespace vd
