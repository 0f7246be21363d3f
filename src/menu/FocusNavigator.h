#pragma once
// Keyboard and gamepad play of the menu: the arrows or the D-pad move a visible focus between the
// controls a pointer could reach now (a popup's shade keeps it inside the popup), Enter or A uses
// the focused control, and left or right moves a focused slider. The focus shows from the first
// key and hides again when the mouse moves or presses; while the keys are in use, every screen
// and popup that opens starts with it on its main control. The race uses one too, for its panels.
#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"
#include "platform/ui/Graphic.h"

#include <functional>
#include <glm/vec2.hpp>
#include <vector>

namespace vd {

class Selectable;

// Marks the control it sits in (or under) as the one the focus starts on while it is shown: the
// level screen's current level.
class FocusPreferred : public Component {};

// The ring drawn around the focused control.
class FocusRing : public Graphic {
public:
    float thickness = 5.0f; // px
    void paint(UiPainter& painter, const UiRect& box) const override;
};

class FocusNavigator : public Component {
public:
    ObjectRef<FocusRing> ring; // on a canvas drawn over the menu's
    // When set, the keys move and use the focus only while this answers true (the race: while a
    // panel holds the ride, so the arrows steer the rest of the time).
    std::function<bool()> activeWhile;

    // A navigator on a canvas of its own with its ring, drawn over every other canvas (the
    // advertisements' too, whose close and skip buttons the keys reach).
    static FocusNavigator& create();

    // The control with the focus, or nullptr while the focus is hidden.
    Selectable* focused() const { return shown_ ? focused_.get() : nullptr; }
    // Every control the focus can go to now (one a pointer could use, unless it is for the pointer
    // only), each at the point a pointer would press.
    static std::vector<std::pair<Selectable*, glm::vec2>> reachableControls();

protected:
    void update() override;
    void lateUpdate() override;

private:
    void move(glm::vec2 direction);
    void focusFirstChoice();
    void placeRing();

    ObjectRef<Selectable> focused_;
    bool shown_ = false;
};

} // namespace vd
