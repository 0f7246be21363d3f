#pragma once
// Graphics quality levels 0 ("Fastest") to 5 ("Fantastic"). The renderer reads the current
// level every frame, so a switch shows on the next frame. Headless runs keep the level only.
#include <array>
#include <string>

namespace vd {

struct QualityLevel {
    const char* name;
    bool shadows;
    int shadowMapSize;     // texels
    float resolutionScale; // of the window, for the 3D image
    float drawDistance;    // factor on cameras' far plane and layer distances
    bool antiAliasing;     // smooth edges in a post pass
    float particleBudget;  // factor on particle emission
};

class QualitySettings {
public:
    static constexpr int kLevelCount = 6;

    static int getQualityLevel() { return level_; }
    // Out-of-range levels are clamped. `applyExpensiveChanges` is accepted for callers that pass
    // it; every change applies at once here.
    static void setQualityLevel(int level, bool applyExpensiveChanges = true);
    static const QualityLevel& current() { return levels()[static_cast<std::size_t>(level_)]; }
    static const std::array<QualityLevel, kLevelCount>& levels();

private:
    static inline int level_ = 5;
};

} // namespace vd
