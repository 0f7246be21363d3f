// Fixed-time screenshots for comparing the renderer's picture before and after a change: each
// place runs whole 1/60 s frames (so the same build always reaches the same moment), and each
// chosen moment is drawn once at every quality level.
//
//   render_shots OUTDIR          writes OUTDIR/<place>_f<frame>_q<level>.png
//
// Needs a GL window: run under SDL_VIDEODRIVER=offscreen or xvfb-run.
#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "platform/input/Input.h"
#include "platform/input/InputSystem.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/QualitySettings.h"
#include "platform/render/Renderer.h"
#include "platform/render/Screenshot.h"
#include "platform/ui/Presentation.h"
#include "scenes/FreeRide.h"
#include "scenes/menu/Showroom.h"

#include <filesystem>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

namespace {

constexpr float kFrame = 1.0f / 60.0f; // s

struct Place {
    std::string name;
    std::function<void(vd::Scene&)> build;
    std::vector<int> moments; // frames to draw
};

// Draws the moment the engine has reached at every quality level; false when a shot failed.
bool shootAllLevels(const std::filesystem::path& folder, const std::string& stem) {
    bool ok = true;
    for (int level = 0; level < vd::QualitySettings::kLevelCount; ++level) {
        vd::QualitySettings::setQualityLevel(level);
        const std::string path = (folder / (stem + "_q" + std::to_string(level) + ".png")).string();
        const auto shot = vd::Screenshot::capture(path);
        vd::Renderer::current()->render();
        if (!shot->ok) {
            std::cerr << "render_shots: " << path << ": " << shot->error << '\n';
            ok = false;
        }
    }
    return ok;
}

bool shootPlace(const std::filesystem::path& folder, const Place& place) {
    vd::Input::reset();
    vd::Engine engine;
    engine.addSystem<vd::InputSystem>();
    engine.addSystem<vd::PhysicsWorld>();
    std::string error;
    if (!vd::Presentation::start(engine, {true, "", std::nullopt, std::nullopt}, error)) {
        std::cerr << "render_shots: " << error << '\n';
        return false;
    }
    engine.scenes().registerScene(place.name, place.build);
    engine.scenes().loadSceneNow(place.name);
    vd::Input::setAxisInput("Vertical", 0.9f); // the benchmark's ride: throttle held
    bool ok = true;
    int frame = 0;
    for (const int moment : place.moments) {
        for (; frame < moment; ++frame) engine.runFrame(kFrame);
        ok = shootAllLevels(folder, place.name + "_f" + std::to_string(moment)) && ok;
    }
    return ok;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: render_shots OUTDIR\n";
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    const std::vector<Place> places{
        {"ride", [](vd::Scene& scene) { vd::buildRide(scene, {}, true); }, {30, 240, 480}},
        {"showroom", [](vd::Scene&) { vd::buildShowroom(); }, {30, 300}},
    };
    bool ok = true;
    for (const Place& place : places) ok = shootPlace(folder, place) && ok;
    return ok ? 0 : 1;
}
