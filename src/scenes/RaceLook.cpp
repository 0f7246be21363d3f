#include "scenes/RaceLook.h"

#include "ambience/LayerCullingScript.h"
#include "ambience/OrbitCamera.h"
#include "ambience/SkyTint.h"
#include "ambience/SnowController.h"
#include "ambience/WeatherEffcetManager.h"
#include "bicycle/CameraController.h"
#include "platform/core/GameObject.h"
#include "platform/render/Light.h"
#include "platform/render/ParticlePresets.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderSettings.h"

namespace vd {

namespace {

MaterialPtr sky(const SkyColours& colours, const char* name) {
    MaterialPtr m = RenderSettings::makeSky(colours.top, colours.horizon, colours.below);
    m->sunColor = colours.sun;
    m->name = name;
    return m;
}

// Weather particles in a tall box round the camera: streaks, flakes or blown dust, born anywhere
// in it so that the air is full from the first frame. Returns how high over the camera the box's
// middle goes.
float badWeatherParticles(const EnvironmentLook& look, ParticleSystem& p) {
    float height = 0.0f;
    switch (look.badWeather) {
    case BadWeather::Rain: ParticlePresets::rain(p), height = 4.0f; break;
    case BadWeather::Snow:
        ParticlePresets::snow(p);
        p.startSize = p.endSize = 0.16f; // big flakes
        height = 4.0f;
        break;
    case BadWeather::Dust:
        ParticlePresets::snow(p);
        p.gravity = {3.5f, -0.4f, 0.0f}; // carried on the wind
        p.startSize = 0.35f;
        p.endSize = 0.6f;
        height = 1.5f;
        break;
    case BadWeather::None: return 0.0f;
    }
    // Dense near the camera, where it is seen: a 20 m square from 2 m under the camera up.
    p.boxSize = {20.0f, 2.0f * height + 4.0f, 20.0f};
    p.emissionRate *= 2.0f;
    p.maxParticles *= 2;
    p.lowestBudget = 0.8f; // a bad day shows at the lowest quality too
    p.startColor = look.badWeatherTint;
    p.endColor = withAlpha(look.badWeatherTint, look.badWeatherTint.a * 0.6f);
    return height;
}

} // namespace

void daylight() { environmentLight(environmentLook(1)); }

void environmentLight(const EnvironmentLook& look) {
    RenderSettings::reset();
    RenderSettings::ambientLight = look.ambientSky;
    RenderSettings::ambientGroundColor = look.ambientGround;
    RenderSettings::fogStartDistance = look.fogStart;
    RenderSettings::fogEndDistance = look.fogEnd;
    RenderSettings::skybox = sky(look.skies.front(), look.name);
    RenderSettings::fogColor = look.skies.front().horizon;
    GameObject& sunObject = createGameObject("Sun");
    sunObject.transform().setEulerAngles({look.sunAngles.x, look.sunAngles.y, 0.0f});
    auto& sun = sunObject.addComponent<Light>();
    sun.color = look.skies.front().sun;
    sun.intensity = look.sunIntensity;
    auto& tint = sunObject.addComponent<SkyTint>();
    tint.sun = &sun;
    tint.sunIntensity = look.sunIntensity;
}

std::vector<MaterialPtr> environmentSkies(const EnvironmentLook& look) {
    std::vector<MaterialPtr> skies;
    for (const SkyColours& colours : look.skies) skies.push_back(sky(colours, look.name));
    return skies;
}

void environmentWeather(const EnvironmentLook& look, camSwitcher& chase) {
    GameObject& g = createGameObject("Weather");
    auto& manager = g.addComponent<WeatherEffcetManager>();
    manager.clearDaySkyBox = RenderSettings::skybox; // the director has chosen it by now
    manager.rainyDaySkyBox = sky(look.badSky, "bad weather");
    manager.isRainMode = look.badWeather == BadWeather::None; // a set flag keeps every day fine
    GameObject& weather = createGameObject("Rain", &g.transform());
    weather.setActive(false); // shown by the manager on a bad day
    const float height = badWeatherParticles(look, weather.addComponent<ParticleSystem>());
    auto& fog = weather.addComponent<WeatherFog>();
    fog.fogStart = look.badFogStart;
    fog.fogEnd = look.badFogEnd;
    manager.rainEffect = &weather;
    auto& follow = g.addComponent<SnowController>();
    follow.RainFallParticleSystem = &weather;
    follow.RainHeight = height;
    follow.RainForwardOffset = 6.0f; // the box reaches from behind the camera to well ahead of the rider
    if (chase.backCamera) follow.Camera = &chase.backCamera->gameObject();
}

camSwitcher& chaseCameraRig() {
    GameObject& rig = createGameObject("CameraRig");
    GameObject& back = createGameObject("BackCamera", &rig.transform());
    back.setTag("MainCamera");
    Camera& camera = back.addComponent<Camera>();
    camera.farClipPlane = 600.0f;
    back.addComponent<LayerCullingScript>();
    GameObject& aroundObject = createGameObject("AroundCamera", &rig.transform());
    Camera& around = aroundObject.addComponent<Camera>();
    around.setEnabled(false);
    aroundObject.addComponent<OrbitCamera>(); // the race's orbit view, kept ready
    aroundObject.addComponent<LayerCullingScript>(); // it sees the small scenery all round: cull it as the chase view does
    auto& chase = rig.addComponent<camSwitcher>();
    chase.backCamera = &camera;
    chase.aroundCamera = &around;
    chase.dist = 3.6f;
    chase.height = 1.4f;
    createGameObject("CameraController").addComponent<CameraController>();
    return chase;
}

void mountChaseCamera(camSwitcher& chase, GameObject& bicycle) {
    chase.cameraTarget = &bicycle;
    if (chase.backCamera) chase.backCamera->transform().setPosition(bicycle.transform().position() + bicycle.transform().rotation() * glm::vec3(0, 1.5f, -4.0f));
    if (chase.aroundCamera)
        if (auto* orbit = chase.aroundCamera->gameObject().getComponent<OrbitCamera>()) orbit->target = &bicycle;
    // The front view: a camera on the bicycle looking back at the rider.
    GameObject& front = createGameObject("FrontCameraView", &bicycle.transform());
    front.transform().setLocalPosition({0.3f, 1.4f, 2.6f});
    front.transform().setLocalEulerAngles({12.0f, 188.0f, 0.0f});
    front.addComponent<Camera>().depth = 1.0f;
    front.setActive(false);
    if (auto* controller = GameObject::findObjectOfType<CameraController>()) controller->FrontCameraView = &front;
}

camSwitcher& chaseCamera(GameObject& bicycle) {
    camSwitcher& chase = chaseCameraRig();
    mountChaseCamera(chase, bicycle);
    return chase;
}

} // namespace vd
