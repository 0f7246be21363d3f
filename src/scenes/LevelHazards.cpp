/*
 * Builds the explosive barrels of a level. For each placement, blastRig makes a group of three
 * loose drums and a hidden fireball and registers both with an ExplosionController on the group's
 * root. buildHazards then adds the trigger box and the ExplosiveHazard that is given that
 * controller. Since the trigger is added separately, blastRig by itself yields a blast with
 * nothing around it to set it off.
 */
#include "scenes/LevelHazards.h"

#include "ambience/EffectBurst.h"
#include "ambience/SceneryArt.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/GeneratedClips.h"
#include "platform/core/GameObject.h"
#include "platform/physics/PrimitiveColliders.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/ParticlePresets.h"
#include "platform/render/ParticleSystem.h"
#include "race/ExplosionController.h"
#include "race/ExplosiveHazard.h"

namespace vd {
namespace {

// The box extends 1.5 m from the middle each way, while the drums' colliders end 0.73 m out
// sideways, so a rider enters it about 0.77 m before touching a drum.
constexpr float kReach = 3.0f; // m: the trigger's side round the barrels

MeshPtr barrel() {
    // Built on the first call and shared by the drums of every hazard.
    static MeshPtr mesh = [] {
        MeshBuilder b;
        b.setColor(rgb(0xC0392B)).cylinder({0, 0, 0}, {0, 1.0f, 0}, 0.33f, 12);
        // One centimetre wider than the drum, so the band lies over the red surface instead of
        // flickering in the same plane.
        b.setColor(rgb(0xF1C40F)).cylinder({0, 0.42f, 0}, {0, 0.58f, 0}, 0.34f, 12); // the warning band
        return b.build("explosive barrel");
    }();
    return mesh;
}

} // namespace

ExplosionController& blastRig(const std::string& name, Transform& root, const LevelPlacement& at) {
    GameObject& rig = createGameObject(name, &root);
    rig.transform().setPositionAndRotation(at.position, quatFromEuler({0.0f, at.yaw, 0.0f}));
    auto& blast = rig.addComponent<ExplosionController>();
    for (const glm::vec3 spot : {glm::vec3(-0.4f, 0, 0), glm::vec3(0.4f, 0, 0.1f), glm::vec3(0, 0, -0.6f)}) {
        GameObject& drum = SceneryArt::place("Barrel", barrel(), SceneryArt::paint(), spot, 0.0f, 1.0f, &rig.transform());
        // Matches the mesh: 0.66 m is twice the radius of 0.33 m, and the centre is half a metre
        // up because the mesh stands on its origin.
        auto& solid = drum.addComponent<BoxCollider>();
        solid.setSize({0.66f, 1.0f, 0.66f});
        solid.setCenter({0, 0.5f, 0});
        // Each drum has a body of its own, so the three can fly apart separately.
        drum.addComponent<Rigidbody>().mass = 15.0f;
        blast.partsToExplode.emplace_back(&drum);
    }
    GameObject& fire = createGameObject("Fireball", &rig.transform());
    fire.transform().setLocalPosition({0, 0.6f, 0});
    ParticlePresets::explosion(fire.addComponent<ParticleSystem>());
    fire.addComponent<EffectBurst>();
    auto& bang = fire.addComponent<AudioSource>();
    bang.clip = GeneratedClips::explosion();
    bang.playOnAwake = true;
    bang.spatial = true; // heard from where the barrel goes up
    fire.setActive(false); // the blast shows it
    blast.particle = &fire;
    return blast;
}

void buildHazards(const std::vector<LevelPlacement>& hazards, Transform& root) {
    for (const LevelPlacement& at : hazards) {
        ExplosionController& blast = blastRig("Hazard", root, at);
        auto& reach = blast.gameObject().addComponent<BoxCollider>();
        // A trigger reports contact without blocking; the drums' own colliders are the solid part.
        reach.setIsTrigger(true);
        reach.setSize({kReach, 2.0f, kReach});
        // Raised by half its height, so that the box spans from the marker's level to 2 m above
        // it.
        reach.setCenter({0, 1.0f, 0});
        blast.gameObject().addComponent<ExplosiveHazard>().blast = &blast;
    }
}

} // namespace vd
