#pragma once
// A short message shown over the game for a moment ("Link copied to the clipboard"), in real time
// so that it also fades while the game is paused. The UI renderer draws the current one.
#include <optional>
#include <string>

namespace vd {

class Notice {
public:
    static void show(std::string text, float seconds = 2.5f);
    struct Shown {
        std::string text;
        float opacity; // 0..1, fading out over the last half second
    };
    // The notice to draw now, if any.
    static std::optional<Shown> current();
};

} // namespace vd
