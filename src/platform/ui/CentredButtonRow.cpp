/*
 * Spreads the active buttons evenly about x = 0 in each late update.
 */
#include "platform/ui/CentredButtonRow.h"

#include "platform/core/GameObject.h"

namespace vd {

void CentredButtonRow::lateUpdate() {
    std::vector<RectTransform*> shown;
    for (const auto& b : buttons)
        if (b && b->gameObject().activeInHierarchy()) shown.push_back(b.get());
    // Three shown at spacing 220 stand at -220, 0 and 220.
    float x = -0.5f * spacing * static_cast<float>(shown.empty() ? 0 : shown.size() - 1);
    for (RectTransform* b : shown) {
        b->anchoredPosition.x = x;
        x += spacing;
    }
}

} // namespace vd
