#pragma once
// A burst of wheel smoke with a skid sound: each time it is enabled every wheel smokes, the skid
// sound starts 0.2 s later and fades over a second, and the smoke stops after 1.2 s.
#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"
#include "platform/core/Template.h"
#include "platform/physics/WheelCollider.h"
#include "platform/render/ParticleSystem.h"

#include <vector>

namespace vd {

class SmokeIntanition : public Component {
public:
    std::vector<ObjectRef<WheelCollider>> allWheelColliders;
    ObjectRef<AudioSource> audioSkidMarks;
    Template wheelSmoke; // an object with a particle system
    std::vector<ObjectRef<ParticleSystem>> wheelParticles; // state: one per wheel

    void DisableSmoke();
    void disaleSkidSound();

protected:
    void awake() override;
    void onEnable() override;
    void fixedUpdate() override;

private:
    void setSmoke(bool on);
};

} // namespace vd
