/*
 * Maps each menu action to a short list of key names and answers true when Input reports any of
 * them as newly pressed.
 */
#include "menu/MenuKeys.h"

#include "platform/input/Input.h"
#include "platform/services/AdServices.h"

#include <initializer_list>
#include <string_view>

namespace vd::menu {
namespace {

bool anyDown(std::initializer_list<std::string_view> keys) {
    for (std::string_view key : keys)
        if (Input::getKeyDown(key)) return true;
    return false;
}

} // namespace

bool advertisementCovers() {
    // Without an ad service nothing can cover the game, so the answer is false.
    const AdServices* ads = AdServices::find();
    return ads && ads->onScreen();
}

// Only back is held off by an advertisement; use and the directions are still reported.
bool backPressed() { return anyDown({"escape", "gamepad b", "gamepad back"}) && !advertisementCovers(); }
bool usePressed() { return anyDown({"return", "keypad enter", "gamepad a"}); }

bool directionPressed(Direction direction) {
    switch (direction) {
    case Direction::Up: return anyDown({"up", "gamepad up"});
    case Direction::Down: return anyDown({"down", "gamepad down"});
    case Direction::Left: return anyDown({"left", "gamepad left"});
    case Direction::Right: return anyDown({"right", "gamepad right"});
    }
    return false;
}

} // namespace vd::menu
