#include "scenes/RaceScene.h"

#include "ai/AIRiderSetup.h"
#include "ambience/CustomSkidMarks.h"
#include "ambience/OrbitCamera.h"
#include "ambience/RaceCameraCycle.h"
#include "ambience/SkidMarkDecal.h"
#include "ambience/skidMarks.h"
#include "bicycle/BicycleTelemetry.h"
#include "bicycle/BicycleTemplates.h"
#include "bicycle/PlayerHub.h"
#include "bicycle/RidingSound.h"
#include "bicycle/bike_sound.h"
#include "bicycle/keyboardControls.h"
#include "bicycle/pedalControls.h"
#include "menu/MenuProfile.h"
#include "menu/SenstivityController.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/Music.h"
#include "platform/audio/GeneratedClips.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "ambience/SceneryArt.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticlePresets.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/SkidmarkRenderer.h"
#include "platform/services/SkidmarkStrips.h"
#include "profile/MConstants.h"
#include "race/CheckPointController.h"
#include "race/Helper.h"
#include "race/StandingSwitch.h"
#include "platform/physics/PrimitiveColliders.h"
#include "platform/ui/Text.h"
#include "race/HudMenuManager.h"
#include "race/ImpactDamage.h"
#include "race/LevelsManager.h"
#include "race/MissedGate.h"
#include "race/KeyboardRider.h"
#include "race/RaceAutopilot.h"
#include "race/StuntRider.h"
#include "race/RaceCatchUp.h"
#include "race/ReadyToGO.h"
#include "race/Timer.h"
#include "race/Velk_Demo.h"
#include "scenes/EndlessTrack.h"
#include "scenes/FreeRide.h"
#include "scenes/music/GameMusic.h"
#include "scenes/LevelBuilder.h"
#include "scenes/LevelCatalogue.h"
#include "scenes/RaceHud.h"
#include "scenes/RaceLook.h"
#include "scenes/RaceReplay.h"
#include "scenes/RampShot.h"
#include "scenes/RaceReport.h"
#include "scenes/StuntHud.h"
#include "scenes/StuntMission.h"
#include "scenes/StuntReport.h"
#include "stunts/StuntTracker.h"

#include <chrono>

namespace vd {
namespace {

constexpr float kAiRiderLevel = 0.5f; // an AI rider's bicycle beside the player's

RaceBot raceBot = RaceBot::None;
bool autopilotQuits = false;

// A bicycle as the race rides it: the template with its tyre marks, sounds and telemetry.
Template raceBicycle(const BicycleSpec& setup, bool isAi) {
    Template bicycle = bicycleTemplate(setup, isAi);
    return {bicycle.name, [bicycle, isAi](GameObject& bike) {
                bicycle.build(bike);
                bike.addComponent<skidMarks>().skidMarkDecal = skidMarkDecalTemplate();
                for (const char* wheel : {BicycleParts::FrontWheel, BicycleParts::RearWheel})
                    bike.transform().find(wheel)->gameObject().addComponent<CustomSkidMarks>();
                if (isAi) {
                    RidingSound::equip(bike, kAiRiderLevel);
                    equipAIRider(bike);
                    return;
                }
                bike.addComponent<ImpactDamage>();
                RidingSound::equip(bike, 1.0f);
                bike.addComponent<bike_sound>();
                bike.addComponent<BicycleTelemetry>();
                bike.addComponent<StuntTracker>(); // after the crash sensor: it reads this step's impact
            }};
}

GameObject& coinEffect() {
    GameObject& effect = createGameObject("CoinAnim");
    ParticlePresets::sparkle(effect.addComponent<ParticleSystem>());
    auto& chime = effect.addComponent<AudioSource>();
    chime.clip = GeneratedClips::coin();
    chime.playOnAwake = true;
    chime.volume = 0.7f; // a coin comes often: under the gates' chime
    effect.setActive(false);
    return effect;
}

CheckPointController& checkpointController() {
    GameObject& g = createGameObject("CheckPointController");
    auto& pick = g.addComponent<AudioSource>();
    pick.clip = GeneratedClips::checkpoint();
    pick.volume = 0.8f;
    auto& controller = g.addComponent<CheckPointController>();
    controller.pickAudioSource = &pick;
    return controller;
}

const LevelData* playedLevelData(const LevelCatalogue& levels) {
    const auto& list = MConstants::CurrentGameMode == GAME_MODES::CARTOON ? levels.race : levels.story;
    if (list.empty() || MConstants::CurrentGameMode == GAME_MODES::FREE) return nullptr;
    const int n = std::clamp(MConstants::CurrentLevelNumber, 1, static_cast<int>(list.size()));
    return &list[static_cast<std::size_t>(n - 1)];
}

void levelDirector(Scene& scene, const LevelCatalogue& levels, const EnvironmentLook& look) {
    GameObject& g = scene.createObject("LevelsManager");
    g.setActive(false); // wakes once its lists are filled
    auto& director = g.addComponent<LevelsManager>();
    // Every level is in the lists; only the one this load plays is built whole (a new level is a
    // new scene load), which keeps the load short and the frame loop's walk over objects small.
    const GAME_MODES mode = MConstants::CurrentGameMode;
    const auto content = [](bool played, std::size_t i, std::size_t count) {
        const int number = std::clamp(MConstants::CurrentLevelNumber, 1, static_cast<int>(count));
        return played && static_cast<int>(i) + 1 == number ? LevelContent::Full : LevelContent::RecordOnly;
    };
    const bool story = mode == GAME_MODES::LEVEL || mode == GAME_MODES::CAMPAIGN;
    // A refused level keeps its number with no level built for it.
    const auto build = [&](const LevelData& data, const std::string& root, LevelContent what) {
        return data.refusal.empty() ? &buildLevel(scene, data, root, what) : nullptr;
    };
    for (std::size_t i = 0; i < levels.story.size(); ++i)
        director.Levels.push_back(build(levels.story[i], "Level_" + std::to_string(i + 1), content(story, i, levels.story.size())));
    for (std::size_t i = 0; i < levels.race.size(); ++i)
        director.RacingLevels.push_back(build(levels.race[i], "RacingLevel_" + std::to_string(i + 1), content(mode == GAME_MODES::CARTOON, i, levels.race.size())));
    if (mode == GAME_MODES::FREE) buildEndlessTrack(scene, director);
    if (const LevelData* played = playedLevelData(levels); played && played->laps)
        director.currentLevelsNumbersOfLaps = played->laps->count;
    director.skyMats = environmentSkies(look);
    RenderSettings::skybox = director.skyMats.front(); // the scene's own sky, which free riding keeps at first
    director.Skyboxlength = static_cast<int>(director.skyMats.size());
    director.greenCheckPointMaterial = makeMaterial("green checkpoint", rgb(0x4CD964));
    director.coinAnim = &coinEffect();
    g.setActive(true);
}

// In a sprint against the AI riders the gates tell the player's position on the HUD, read off a
// marker the player's bicycle carries over the rider's head, clear of the bicycle's own colliders
// (overlapping them would cost the physics world a collision test every step).
void standings(GameObject& vehicle) {
    const GameObject* label = GameObject::find("RaceCanvas/Position");
    if (!label) return;
    for (StandingSwitch* gate : GameObject::findObjectsOfType<StandingSwitch>(true)) gate->label = label->getComponent<Text>();
    GameObject& marker = createGameObject("PositionMarker", &vehicle.transform());
    marker.setTag("POs");
    marker.transform().setLocalPosition({0.0f, 2.7f, 0.0f});
    auto& sensor = marker.addComponent<SphereCollider>();
    sensor.setIsTrigger(true);
    sensor.setRadius(0.3f);
}

// The arrow over the rider's head that points to the next checkpoint: a little ahead of the head
// and close over it, so that the chase view shows it standing over the rider, well below the
// banner strip and the missed-gate message under it.
void guideArrow(GameObject& vehicle) {
    GameObject& arrow = createGameObject("GuideArrow", &vehicle.transform());
    arrow.transform().setLocalPosition({0.0f, 1.9f, 1.1f});
    MeshBuilder b;
    b.setColor(rgb(0x4CD964));
    b.box({0, 0, -0.15f}, {0.12f, 0.06f, 0.5f});                               // the shaft
    b.taperedCylinder({0, 0, 0.1f}, {0, 0, 0.42f}, 0.2f, 0.01f, 4, true, false); // the head
    SceneryArt::place("Arrow", b.build("guide arrow"), SceneryArt::paint(), {0, 0, 0}, 0.0f, 1.0f, &arrow.transform()).getComponent<MeshRenderer>()->castShadows = false;
    arrow.addComponent<Helper>();
}

// The camera button's views, the orbit one circling the rider a few metres off, a little above.
RaceCameraCycle& cameraViews(camSwitcher& chase) {
    // The live sensitivity is 0 until a sensitivity panel has been shown in this run, which would
    // leave the orbit view deaf to drags: it starts from the player's stored value instead.
    if (HudMenuManager::sensitivity <= 0.0f)
        if (const PlayerDataSerializeable* p = menu::profile()) HudMenuManager::sensitivity = std::max(p->SensivityValue, SenstivityController::kLowest);
    auto& views = chase.gameObject().addComponent<RaceCameraCycle>();
    views.chase = &chase;
    if (Camera* around = chase.aroundCamera.get()) {
        around->transform().setLocalEulerAngles({15.0f, 0.0f, 0.0f}); // the orbit's first pitch
        if (auto* orbit = around->gameObject().getComponent<OrbitCamera>()) {
            orbit->distance = 4.5f;
            orbit->distanceMin = 2.5f;
            orbit->distanceMax = 9.0f;
        }
    }
    return views;
}

// The orbit view circles a point at the rider's waist rather than the bicycle's foot.
void focusOrbitOnRider(camSwitcher& chase, GameObject& vehicle) {
    auto* orbit = chase.aroundCamera ? chase.aroundCamera->gameObject().getComponent<OrbitCamera>() : nullptr;
    if (!orbit) return;
    GameObject& focus = createGameObject("OrbitFocus", &vehicle.transform());
    focus.transform().setLocalPosition({0.0f, 1.0f, 0.0f});
    orbit->target = &focus;
}

} // namespace

void setRaceAutopilot(RaceBot bot, bool quitWhenSettled) {
    raceBot = bot;
    autopilotQuits = quitWhenSettled;
}

void buildRaceScene(Scene& scene) { buildRaceScene(scene, LevelCatalogue::shipped()); }

void buildRaceScene(Scene& scene, const LevelCatalogue& levels) {
    if (const LevelData* played = playedLevelData(levels); played && !played->refusal.empty()) {
        Log::error("level refused: ", played->refusal);
        SceneManager::get().loadScene("UIScene"); // back to the menu, at the end of this frame
        return;
    }
    const auto began = std::chrono::steady_clock::now();
    const EnvironmentLook& look = currentEnvironmentLook();
    Music::play(music::environmentTheme(static_cast<int>(look.world)));
    environmentLight(look);
    GameObject& scenario = scene.createObject(kPlayerHubObjectName);
    auto& controls = scenario.addComponent<controlHub>();
    auto& keys = scenario.addComponent<keyboardControls>();
    startRaceReplay(controls, playedLevelData(levels));
    // Tyre marks are only seen: a run that draws nothing lays none.
    if (Engine::current().rendering()) {
        GameObject& marks = scene.createObject("Skidmarks");
        marks.addComponent<SkidmarkStrips>().markWidth = 0.06f; // m, a BMX tyre
        marks.addComponent<SkidmarkRenderer>();
    }

    checkpointController();
    GameObject& race = scene.createObject("Race");
    auto& hud = race.addComponent<HudMenuManager>();
    auto& timer = race.addComponent<Timer>();
    camSwitcher& chase = chaseCameraRig();
    auto& spawner = race.addComponent<Velk_Demo>();
    for (const BicycleSpec& setup : playerBicycles()) spawner.selectableVehicles.push_back(raceBicycle(setup, false));
    for (const BicycleSpec& setup : aiBicycles()) spawner.AiVehicle.push_back(raceBicycle(setup, true));
    spawner.camSwitch = &chase;
    auto& ready = race.addComponent<ReadyToGO>();
    ready.holdUntilStart(keys);
    spawner.PlayerFollower = [c = ObjectRef<camSwitcher>(&chase), r = ObjectRef<ReadyToGO>(&ready)](GameObject& vehicle) {
        if (c) {
            mountChaseCamera(*c, vehicle);
            focusOrbitOnRider(*c, vehicle);
        }
        guideArrow(vehicle);
        standings(vehicle);
        // The stunt keys push the bicycle: they wait for the start with the other controls.
        if (auto* stunts = vehicle.getComponentInChildren<pedalControls>(); stunts && r) r->holdUntilStart(*stunts);
        reportRide(selectedBicycle(), vehicle);
    };
    buildRaceHud({hud, timer, ready, spawner, cameraViews(chase), controls}, playedLevelData(levels));
    if (GameObject* canvas = GameObject::find("RaceCanvas")) buildStuntHud(canvas->transform(), playedLevelData(levels));
    if (raceBot == RaceBot::Autopilot) race.addComponent<RaceAutopilot>().quitWhenSettled = autopilotQuits;
    if (raceBot == RaceBot::Keyboard) race.addComponent<KeyboardRider>().quitWhenSettled = autopilotQuits;
    if (raceBot == RaceBot::Stunt) race.addComponent<StuntRider>().quitWhenSettled = autopilotQuits;
    if (MConstants::CurrentGameMode == GAME_MODES::CARTOON) race.addComponent<RaceCatchUp>();
    race.addComponent<MissedGate>();

    levelDirector(scene, levels, look);
    addStuntMission(scene, playedLevelData(levels));
    environmentWeather(look, chase);
    if (const LevelData* played = playedLevelData(levels)) placeRampShotCamera(*played);
    addRaceReport(std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count());
    addStuntReport();
}

} // namespace vd
