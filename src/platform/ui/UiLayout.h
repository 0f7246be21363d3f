#pragma once
// The shown UI in drawing order: every canvas by sorting order, each walked depth first in
// sibling order, so later entries draw over earlier ones and take pointers first.
#include "platform/ui/UiTypes.h"

#include <vector>

namespace vd {

class Canvas;
class Graphic;
class PointerHandler;
class Component;

struct UiEntry {
    Graphic* graphic;
    UiRect box; // px on screen
};

class UiLayout {
public:
    // Every enabled graphic on a shown object, in drawing order.
    static std::vector<UiEntry> collect();
    // The topmost graphic that catches pointers at `point`, or nullptr.
    static Graphic* hitTest(glm::vec2 point);
    // The first enabled pointer handler on the graphic's object or its parents, or nullptr.
    static Component* handlerFor(Graphic& graphic);
    static std::vector<Canvas*> canvasesInOrder();
};

} // namespace vd
