/*
 * Rides a bicycle through a small test scene and prints its state as JSON lines. The command line
 * fills one RideFlags; ride checks the start and the key events, sets up input, driver and
 * physics, loads the scene and steps the engine frame by frame. RideDriver plays the flags back as
 * controls at the start of each frame, and sample reads the bicycle after it. The exit code is 0
 * after a full ride, 1 when the bicycle is gone, 2 for an unusable option or window, 3 for an
 * unwritten report and 4 for an unwritten screenshot.
 */
#include "app/RideCommand.h"

#include "app/CommandLine.h"

#include "bicycle/CrashSensor.h"
#include "bicycle/PlayerHub.h"
#include "bicycle/bicycle_code.h"
#include "ambience/skidMarksDestroy.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/input/InputSystem.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/WheelCollider.h"
#include "platform/core/Report.h"
#include "platform/render/QualitySettings.h"
#include "platform/ui/Presentation.h"
#include "scenes/FreeRide.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace vd {
namespace {

constexpr float kFrame = 1.0f / 60.0f; // s, as the headless game runs
constexpr double kLongestRide = 3600.0; // s; every time option lies within it

struct KeyEvent {
    double time; // s
    std::string key;
    bool down;
};

struct RideFlags {
    int vehicle = 1;
    std::string start = "flat";
    float startRoll = 0.0f;
    float throttle = 0.0f;
    float steer = 0.0f;
    // Unset means the event does not happen; 0 is a real time and fires on the first poll.
    std::optional<double> brakeAt, rearBrakeAt, releaseAt;
    std::vector<std::string> keys;
    double seconds = 10.0;
    double every = 0.25;
    bool window = false;        // ride in the game window until it closes (or --seconds)
    bool secondsGiven = false;
    int quality = 5;            // graphics quality level, 0 to 5
    std::string reportPath, screenshotPath;
};

// "T:KEY:down|up"; the key is any name the input layer knows ("up", "space", "right shift").
bool parseKeyEvent(const std::string& text, KeyEvent& event) {
    // Splitting at the first and last colon leaves anything between them to the key: "1:right
    // shift:down" gives "right shift", and "1:::down" gives the key ":". A single colon makes both
    // positions equal and is refused.
    const auto first = text.find(':');
    const auto last = text.rfind(':');
    if (first == std::string::npos || last == first) return false;
    const std::optional<double> time = parseNumber(std::string_view(text).substr(0, first), {0.0, kLongestRide});
    if (!time) return false;
    event.time = *time;
    event.key = text.substr(first + 1, last - first - 1);
    const std::string state = text.substr(last + 1);
    // An empty key must be refused here because RideDriver uses an empty key to mark an event as
    // spent.
    if (event.key.empty() || (state != "down" && state != "up")) return false;
    event.down = state == "down";
    return true;
}

// Feeds the flags' controls in at the start of each frame, after the input layer opened it,
// the way a player would: keys and stick axes through the input layer, the brake control
// (the touch brake: brakes while rolling, reverses at a standstill) through the hub.
class RideDriver : public EngineSystem {
public:
    RideDriver(const RideFlags& flags, std::vector<KeyEvent> keys) : flags_(flags), keys_(std::move(keys)) {}

    // Applies whatever has come due, in a fixed order: stick axes, keys, brake, rear brake,
    // release. Release comes last, so when it falls in the same frame as a press or a brake, the
    // controls end up let go.
    void pollInput() override {
        // The slack lets an event fire on its own frame when the clock reads a hair under the
        // requested time; without it the event would slip to the next frame.
        const double now = Time::time() + 1e-6;
        // The axes are set once, on the first poll, and not refreshed: holding the stick relies on
        // the input layer keeping the value until the brake or release changes it.
        if (!started_) {
            started_ = true;
            Input::setAxisInput("Vertical", flags_.throttle);
            Input::setAxisInput("Horizontal", flags_.steer);
        }
        // Events that fall between two frames fire together in list order. At 60 frames a second,
        // a press at 1.005 s and its release at 1.01 s both fire at about 1.017 s, press first, so
        // the list must arrive sorted by time.
        for (KeyEvent& e : keys_)
            if (e.time <= now && !e.key.empty()) {
                Input::setKey(e.key, e.down);
                if (e.down) held_.push_back(e.key);
                // Clearing marks the event as spent, so it must come after the name has been
                // copied to held_.
                e.key.clear();
            }
        // Only the throttle is let go; the steering stick keeps its value while braking.
        if (due(flags_.brakeAt, braked_, now)) {
            Input::setAxisInput("Vertical", 0.0f);
            setBraking(true);
        }
        if (due(flags_.rearBrakeAt, rearBraked_, now)) {
            Input::setKey("x", true);
            held_.push_back("x");
        }
        if (due(flags_.releaseAt, released_, now)) {
            Input::setAxisInput("Vertical", 0.0f);
            Input::setAxisInput("Horizontal", 0.0f);
            setBraking(false);
            for (const std::string& key : held_) Input::setKey(key, false);
            held_.clear();
        }
    }

private:
    // Returns true once per event, by latching done. For a time of 2 s it gives false at 1.98,
    // true at the first poll from 2 on, and false from then on.
    static bool due(const std::optional<double>& at, bool& done, double now) {
        if (done || !at || *at > now) return false;
        return done = true;
    }
    // Looks the hub up by object name at each call; when the object or its controlHub is missing,
    // nothing is set.
    static void setBraking(bool braking) {
        if (GameObject* scenario = GameObject::find(kPlayerHubObjectName))
            if (auto* hub = scenario->getComponent<controlHub>()) hub->isBraking = braking;
    }

    // Held by reference: the flags must outlive the engine that owns this driver. In ride they do,
    // as the engine is a local there and the flags belong to the caller.
    const RideFlags& flags_;
    std::vector<KeyEvent> keys_;
    std::vector<std::string> held_;
    bool started_ = false, braked_ = false, rearBraked_ = false, released_ = false;
};

// The unit is the number of steps per whole: 12.3456 with unit 10 becomes 123 / 10 = 12.3, and the
// default 1000 keeps three decimals.
double rounded(double value, double unit = 1000.0) { return std::round(value * unit) / unit; }

// N the wheel carries, 0 in the air.
double load(const WheelCollider& wheel) {
    WheelHit hit;
    return wheel.getGroundHit(hit) ? hit.force : 0.0;
}

// Both wheel colliders must be set, as they are dereferenced unchecked. A missing CoM or
// CrashSensor is allowed and reads as zero.
nlohmann::json sample(const bicycle_code& bike, double t) {
    const Transform& body = bike.transform();
    const glm::vec3 angles = body.localEulerAngles();
    const glm::vec3 p = body.position();
    const glm::vec3 com = bike.CoM ? bike.CoM->transform().localPosition() : glm::vec3(0.0f);
    const WheelCollider& front = *bike.coll_frontWheel;
    const WheelCollider& rear = *bike.coll_rearWheel;
    const CrashSensor* sensor = bike.gameObject().getComponent<CrashSensor>();
    // A list made up of pairs that start with a string becomes a JSON object, while the three bare
    // numbers of "com" become an array. nlohmann::json sorts its keys, so the printed order is not
    // the order written here.
    return {{"t", rounded(t, 100.0)},
            {"speed_kmh", rounded(bike.bikeSpeed, 10.0)},
            {"roll", rounded(angles.z, 100.0)},
            {"pitch", rounded(angles.x, 100.0)},
            {"yaw", rounded(angles.y, 100.0)},
            {"x", rounded(p.x)},
            {"y", rounded(p.y)},
            {"z", rounded(p.z)},
            {"com", {rounded(com.x), rounded(com.y), rounded(com.z)}},
            {"front_brake", rounded(front.brakeTorque, 10.0)},
            {"rear_motor", rounded(rear.motorTorque, 10.0)},
            {"rear_brake", rounded(rear.brakeTorque, 10.0)},
            {"rear_side_stiffness", rounded(rear.sidewaysFriction.stiffness)},
            {"front_spring", rounded(front.suspensionSpring.spring, 1.0)},
            {"front_compression", rounded(front.compression())},
            {"front_load", rounded(load(front), 1.0)},
            {"rear_load", rounded(load(rear), 1.0)},
            {"front_in_air", bike.isFrontWheelInAir},
            {"rear_in_air", !rear.isGrounded()},
            {"reverse", bike.isReverseOn},
            {"skid_marks", GameObject::findObjectsOfType<skidMarksDestroy>().size()},
            {"impact", rounded(sensor ? sensor->impact : 0.0f, 100.0)},
            {"crashed", bike.crashed}};
}

int ride(const RideFlags& flags) {
    RideGroundOptions ground;
    ground.vehicle = flags.vehicle;
    ground.startRoll = flags.startRoll;
    if (!parseRideStart(flags.start, ground.start)) {
        std::cerr << "error: --start must be flat, ramp, slope or wall, not '" << quotedText(flags.start) << "'\n";
        return 2;
    }
    // Every key event is parsed before the engine exists, so a bad one ends the command without
    // starting a ride.
    std::vector<KeyEvent> keys;
    for (const std::string& text : flags.keys) {
        KeyEvent event;
        if (!parseKeyEvent(text, event)) {
            std::cerr << "error: --key: expected TIME:KEY:down or TIME:KEY:up with TIME " << NumberRange{0.0, kLongestRide}.describe()
                      << " (s), not '" << quotedText(text) << "'\n";
            return 2;
        }
        keys.push_back(event);
    }
    // The stable sort keeps command line order for equal times, so "1:space:down" followed by
    // "1:space:up" still presses before it releases.
    std::stable_sort(keys.begin(), keys.end(), [](const KeyEvent& a, const KeyEvent& b) { return a.time < b.time; });

    Log::setQuiet(true); // stdout carries the samples; the log lines are not wanted on stderr
    Input::reset();
    Engine engine;
    engine.addSystem<InputSystem>();
    engine.addSystem<RideDriver>(flags, std::move(keys));
    engine.addSystem<PhysicsWorld>();
    // Rounding matters: kFrame as a float lies slightly above 1/60, so 10 s / kFrame is just under
    // 600 and truncation would lose a frame.
    const auto frames = static_cast<std::int64_t>(std::llround(flags.seconds / kFrame));
    Presentation* presentation = nullptr;
    if (flags.window) {
        std::string error;
        QualitySettings::setQualityLevel(flags.quality);
        presentation = Presentation::start(engine, {true, flags.screenshotPath, std::nullopt, flags.seconds}, error);
        if (!presentation) {
            std::cerr << "vardune: " << error << '\n';
            return 2;
        }
    }
    ObjectRef<bicycle_code> bike;
    // The builder captures ride's locals by reference and fills in bike when the scene loads, so
    // the load must happen while they are alive and before the loop reads bike.
    engine.scenes().registerScene(kRideGroundSceneName, [&](Scene& scene) {
        bike = buildRide(scene, ground, presentation != nullptr).getComponent<bicycle_code>();
    });
    engine.scenes().loadSceneNow(kRideGroundSceneName);

    // 0.25 s gives 15 frames per sample. With --every 0 the quotient is 0, and the lower bound of
    // 1 samples every frame and keeps the modulo below from dividing by zero.
    const auto framesPerSample = std::max<std::int64_t>(1, std::llround(flags.every / kFrame));
    const bool untilClosed = flags.window && !flags.secondsGiven;
    // Taken after the scene load, so the reported wall time leaves out building the ground.
    const auto wallStart = std::chrono::steady_clock::now();
    // A window's frames last what they last: it rides by game time, the headless ride by frames.
    const auto more = [&](std::int64_t frame) {
        if (untilClosed) return true;
        // The headless bound is inclusive because frame 0 does not step the engine: 10 s means 600
        // steps and, at 0.25 s per sample, 41 samples.
        return presentation ? Time::time() + 1e-9 < flags.seconds : frame <= frames;
    };
    for (std::int64_t frame = 0; more(frame) && !engine.quitRequested(); ++frame) {
        // Frame 0 is skipped so that the first sample shows the starting state at t = 0.
        if (frame > 0) engine.runFrame(presentation ? presentation->frameSeconds() : kFrame);
        if (!bike) {
            std::cerr << "error: the bicycle is gone\n";
            return 1;
        }
        // Headless time is computed from the frame number, not summed, so rounding errors do not
        // pile up: frame 15 is 0.25 s.
        if (frame % framesPerSample == 0) std::cout << sample(*bike, presentation ? Time::time() : static_cast<double>(frame) * kFrame).dump() << '\n';
    }
    std::cout.flush();
    const double wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    // A failed report returns before the screenshot is looked at, so code 3 wins when both fail.
    if (!flags.reportPath.empty() && !Report::write(flags.reportPath, engine, wallSeconds)) return 3;
    if (presentation && presentation->screenshotFailed()) {
        std::cerr << "error: the screenshot " << flags.screenshotPath << " was not written\n";
        return 4;
    }
    return 0;
}

} // namespace

void addRideCommand(CLI::App& app) {
    // The options write into this object and the callback reads it after this function has
    // returned, hence the shared ownership.
    auto flags = std::make_shared<RideFlags>();
    auto* command = app.add_subcommand("ride", "Ride a bicycle on the headless test ground and print its state as JSON lines");
    command->add_option("--vehicle", flags->vehicle, "The garage's bicycle, 1 to 5")->check(wholeNumberIn(1, 5));
    command->add_option("--start", flags->start, "Where to start: flat, ramp, slope or wall");
    command->add_option("--start-roll", flags->startRoll, "Start lying over by this many degrees")->check(numberIn(-360, 360));
    command->add_option("--throttle", flags->throttle, "Forward stick held from t=0, -1 to 1")->check(numberIn(-1, 1));
    command->add_option("--steer", flags->steer, "Steering stick held from t=0, -1 (left) to 1")->check(numberIn(-1, 1));
    command->add_option("--brake-at", flags->brakeAt, "Let go of the throttle and hold the brake from this time (s)")
        ->check(numberIn(0, kLongestRide));
    command->add_option("--rear-brake-at", flags->rearBrakeAt, "Hold the rear (skid) brake from this time (s)")
        ->check(numberIn(0, kLongestRide));
    command->add_option("--release-at", flags->releaseAt, "Let go of every control at this time (s)")->check(numberIn(0, kLongestRide));
    command->add_option("--key", flags->keys, "A key at a time: \"T:KEY:down\" or \"T:KEY:up\" (repeatable)");
    auto* seconds = command->add_option("--seconds", flags->seconds, "Game time to ride (s)")->check(numberIn(0, kLongestRide));
    command->add_option("--every", flags->every, "Game time between samples (s); 0: every frame")->check(numberIn(0, kLongestRide));
    auto* window = command->add_flag("--window", flags->window, "Ride in the game window with the chase camera, until it closes");
    command->add_option("--quality", flags->quality, "With --window: graphics quality level, 0 to 5")->check(wholeNumberIn(0, 5))->needs(window);
    command->add_option("--report", flags->reportPath, "Write the run's JSON report (frame times) to this file");
    command->add_option("--screenshot", flags->screenshotPath, "With --window: save a PNG of the last frame to this file")->needs(window);
    command->callback([flags, seconds] {
        // The count tells an explicit "--seconds 10" from the default of 10; in a window only the
        // explicit one limits the ride.
        flags->secondsGiven = seconds->count() > 0;
        // Throwing a RuntimeError carries ride's code through parseCommandLine unchanged; other
        // parse errors with a nonzero code end as 2.
        throw CLI::RuntimeError(ride(*flags));
    });
}

} // namespace vd
