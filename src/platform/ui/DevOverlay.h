#pragma once
// The developer overlay, toggled with F1: live plots (frame time, and whatever the game feeds:
// speed, centre of mass, wheel slip), current values (the control hub), and the controls the
// game lists. Game
// code feeds it cheaply every frame, headless too; only a window draws it.
#include <string>
#include <utility>
#include <vector>

namespace vd {

class UiRenderer;

class DevOverlay {
public:
    static constexpr int kHistory = 240; // samples kept per plot (4 s at 60 fps)

    // Adds this frame's value to a named plot ("Speed (km/h)").
    static void plot(const std::string& name, float value);
    // Shows a named value as text ("Hub", "Vertical 0.90  Horizontal -0.20").
    static void value(const std::string& name, std::string text);
    // The controls table: (keys, what they do) per row; none, no table.
    static void setControls(std::vector<std::pair<std::string, std::string>> rows);
    static bool shown();
    static void setShown(bool shown);

    // Hooks the overlay into the UI renderer (window mode); F1 toggles it from then on.
    static void install(UiRenderer& renderer);
    // Clears plots and values (a new run).
    static void reset();
};

} // namespace vd
