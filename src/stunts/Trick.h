#pragma once
// One trick the reader recognised: what the bicycle measured while doing it, its name and its
// points. The table of points is in assets/levels/README.md ("Stunt scores").
#include <string>

namespace vd {

// How the bicycle turned and flew during one stretch of air, or how long it rode on one wheel.
struct TrickMeasure {
    enum class Kind { Air, Wheelie, Manual, NoseManual };
    Kind kind = Kind::Air;
    float seconds = 0.0f;  // s of air, or on one wheel
    float pitch = 0.0f;    // degrees turned about the frame's right axis, + front up and over (back)
    float yaw = 0.0f;      // degrees turned about the frame's up axis, either way
    float roll = 0.0f;     // degrees turned about the frame's forward axis, either way
    float height = 0.0f;   // m the frame rose above where it took off
};

struct Trick {
    std::string name;      // "Back Flip + 180", "Big Air 1.4 s", "Manual 2.1 s"
    int points = 0;        // after height and landing
    bool clean = true;     // landed clean (a sketchy landing halves the points)
    float started = 0.0f;  // s, ride time it began (take-off, or the first step on one wheel)
    float landed = 0.0f;   // s, ride time it ended (touch-down, or back on both wheels)
    TrickMeasure measure;
};

} // namespace vd
