/*
 * Flattens the canvas trees into one list of graphics with their screen boxes, and answers pointer
 * queries from that same list, so what is drawn on top is also what is hit first. Nothing is
 * cached: each collect or hit test walks the trees again and sees the current layout.
 */
#include "platform/ui/UiLayout.h"

#include "platform/core/GameObject.h"
#include "platform/render/EnabledSet.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>

namespace vd {
namespace {

// Boxes are laid out on the way down, each inside its parent's.
void walk(const GameObject& object, const UiRect& parentBox, float scale, std::vector<UiEntry>& out) {
    // Leaves out the whole subtree, not just this object.
    if (!object.activeInHierarchy() || object.destroyQueued()) return;
    const RectTransform* rect = object.getComponent<RectTransform>();
    const UiRect box = rect ? rect->rectIn(parentBox, scale) : parentBox;
    // An object's own graphics come before its children's, so children draw on top.
    for (Graphic* g : object.getComponents<Graphic>())
        if (g->enabled()) out.push_back({g, box});
    for (const Transform* child : object.transform().children()) walk(child->gameObject(), box, scale, out);
}

} // namespace

std::vector<Canvas*> UiLayout::canvasesInOrder() {
    std::vector<Canvas*> canvases;
    for (Canvas* c : EnabledSet<Canvas>::members())
        if (c->isActiveAndEnabled()) canvases.push_back(c);
    // Nested canvases draw with their parent; only roots are walked.
    std::erase_if(canvases, [](Canvas* c) {
        // The search starts at the parent, so a canvas does not count as its own ancestor.
        const Transform* parent = c->transform().parent();
        return parent && parent->gameObject().getComponentInParent<Canvas>();
    });
    // Stable, so canvases of equal order keep their relative order from the enabled set.
    std::stable_sort(canvases.begin(), canvases.end(), [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return canvases;
}

std::vector<UiEntry> UiLayout::collect() {
    std::vector<UiEntry> entries;
    const glm::vec2 screen = Canvas::screenSize();
    for (Canvas* canvas : canvasesInOrder()) {
        const UiRect whole{{0.0f, 0.0f}, screen};
        const float scale = canvas->scaleFactor(screen);
        for (Graphic* g : canvas->gameObject().getComponents<Graphic>())
            if (g->enabled()) entries.push_back({g, whole});
        for (const Transform* child : canvas->transform().children()) walk(child->gameObject(), whole, scale, entries);
    }
    return entries;
}

// Walks the list backwards, last drawn first. Only the box counts: rounded corners and transparent
// pixels catch pointers too.
Graphic* UiLayout::hitTest(glm::vec2 point) {
    const std::vector<UiEntry> entries = collect();
    for (auto it = entries.rbegin(); it != entries.rend(); ++it)
        if (it->graphic->raycastTarget && it->box.contains(point)) return it->graphic;
    return nullptr;
}

Component* UiLayout::handlerFor(Graphic& graphic) {
    for (Transform* t = &graphic.transform(); t; t = t->parent()) {
        // A disabled handler is passed over and the climb goes on, so a parent's handler may take
        // the press instead.
        for (const auto& c : t->gameObject().components())
            if (dynamic_cast<PointerHandler*>(c.get()) && c->enabled() && !c->destroyQueued()) return c.get();
        // Checked after the canvas's own components, so a handler on the canvas still counts; a
        // nested canvas ends the climb as well.
        if (t->gameObject().getComponent<Canvas>()) break;
    }
    return nullptr;
}

} // namespace vd
