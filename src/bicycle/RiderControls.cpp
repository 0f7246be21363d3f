/*
 * Holds the help rows for the rider's controls as plain text; nothing here reads input, so a
 * changed key binding needs its row changed by hand.
 */
#include "bicycle/RiderControls.h"

namespace vd {

const std::vector<std::pair<std::string, std::string>>& riderControls() {
    // Built on the first call and kept, so the returned reference stays valid. A row with empty
    // keys continues the one above.
    static const std::vector<std::pair<std::string, std::string>> rows{
        {"W / Up", "pedal"},
        {"S / Down", "brake; reverse at a stop"},
        {"A D / Left Right", "steer"},
        {"X", "rear skid brake"},
        {"Space", "bunny hop (from the ground)"},
        {"N  M  B", "back flip, turn 180, hop right"},
        {"Q E  F V", "lean sideways, fore and aft"},
        {"/", "hold a stunt half a second"},
        {"2", "manual, full pedalling"},
        {"R", "back on the wheels"},
        {"Right Shift + R", "back to the start"},
        {"Esc", "pause, back"},
        {"F1", "this list and live plots"},
        {"Gamepad", "stick steers, triggers pedal and brake"},
        {"", "A hop, B skid brake, X flip, Y restart"},
        {"", "LB turn 180, RB hop right, D-pad lean"},
        {"", "Start pause, back"},
    };
    return rows;
}

} // namespace vd
