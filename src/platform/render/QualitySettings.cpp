#include "platform/render/QualitySettings.h"

#include <algorithm>

namespace vd {

const std::array<QualityLevel, QualitySettings::kLevelCount>& QualitySettings::levels() {
    // Low levels give up shadows, sharpness and distance first: they cost the most on a phone-class
    // GPU and in software rendering. Each level up adds something visible: more pixels at 1 and
    // 2, soft shadows at 3, smooth edges at 4, crisp shadows and the full distance at 5. (The 1024
    // shadow map's pass costs twice the 512's; a 2048 map at 5 tripled it.) Below full size the
    // image is scaled into the window, and in software a filtered copy costs about as much as the
    // pixels it saves at 0.85: so 2 draws at full size, straight into the window, and 1 sits
    // between half and full size.
    static const std::array<QualityLevel, kLevelCount> table{{
        {"Fastest", false, 0, 0.5f, 0.5f, false, 0.4f}, // half size: each pixel shown as 2x2, crisp and cheap to copy
        {"Fast", false, 0, 2.0f / 3.0f, 0.6f, false, 0.6f},
        {"Simple", false, 0, 1.0f, 0.75f, false, 0.8f},
        {"Good", true, 512, 1.0f, 0.85f, false, 1.0f},
        {"Beautiful", true, 512, 1.0f, 0.85f, true, 1.0f},
        {"Fantastic", true, 1024, 1.0f, 1.0f, true, 1.0f},
    }};
    return table;
}

QualityLevel QualitySettings::current_ = QualitySettings::levels()[5];

void QualitySettings::fixLevel(std::optional<int> level) {
    fixed_ = -1;
    if (!level) return;
    setQualityLevel(*level, true);
    fixed_ = level_;
}

void QualitySettings::setQualityLevel(int level, bool applyExpensiveChanges) {
    if (fixed_ >= 0) return;
    level_ = std::clamp(level, 0, kLevelCount - 1);
    const QualityLevel& wanted = levels()[static_cast<std::size_t>(level_)];
    if (applyExpensiveChanges) {
        current_ = wanted;
        return;
    }
    QualityLevel mixed = wanted;
    mixed.shadowMapSize = current_.shadowMapSize;
    mixed.resolutionScale = current_.resolutionScale;
    mixed.antiAliasing = current_.antiAliasing;
    mixed.shadows = wanted.shadows && mixed.shadowMapSize > 0;
    current_ = mixed;
}

} // namespace vd
